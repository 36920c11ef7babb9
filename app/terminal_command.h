#pragma once
// What the program's commands run from a terminal share: the store of <home>, opened
// as it is, and messages of the store written to standard error, since no window is
// there to show them or anybody to be asked.

#include <QTextStream>
#include <functional>

namespace quorlith {

// Runs body with the store of <home> open and active, then closes it; body's status.
// When there is no store yet, or it cannot be opened (damaged, empty or locked: never
// put aside, initialised or waited for), says so on err, naming option, and returns 1
// without running body.
int RunOnStore(const char* option, QTextStream& err, const std::function<int()>& body);

}  // namespace quorlith
