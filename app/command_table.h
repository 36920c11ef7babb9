#pragma once
// Every command that opens a dialog: the dialog's caption, template and class, and a
// factory that builds it. A command whose dialog does not exist has no factory and
// stays disabled.

#include <memory>
#include <span>

class QDialog;
class QWidget;

namespace quorlith {

using DialogFactory = std::unique_ptr<QDialog> (*)(QWidget* owner);

struct CommandEntry {
  int command;
  const char16_t* caption;  // of the dialog it opens
  int templateId;
  const char* className;
  DialogFactory factory;  // nullptr while the dialog is not built
};

std::span<const CommandEntry> CommandTable();
// nullptr for a command that opens no dialog.
const CommandEntry* FindCommand(int command);
bool IsCommandAvailable(int command);

// Builds the command's dialog, runs it modally and destroys it. False when the
// command has no dialog to run.
bool RunCommandDialog(int command, QWidget* owner);

}  // namespace quorlith
