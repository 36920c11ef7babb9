#pragma once
// Every command of the menus and the toolbar but Exit, with the class of the dialog it
// opens and a factory that builds it. The dialog's caption and size come from its own
// template (its class's kTemplate).

#include <memory>
#include <span>

class QDialog;
class QWidget;

namespace quorlith {

using DialogFactory = std::unique_ptr<QDialog> (*)(QWidget* owner);

struct CommandEntry {
  int command;
  const char* className;
  DialogFactory factory;
};

std::span<const CommandEntry> CommandTable();
// nullptr for a number that is no command of the table.
const CommandEntry* FindCommand(int command);

// Builds the command's dialog, runs it modally and destroys it. False for a number that
// is no command of the table.
bool RunCommandDialog(int command, QWidget* owner);

}  // namespace quorlith
