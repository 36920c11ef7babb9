#pragma once
// One user action on the store: a dialog's OK, a deletion, an added city. Every write
// made while a StoreAction lives lands when it commits, or none does, so no kill, full
// disk or second instance leaves half of it; reads inside it see the store as its writes
// will. The write lock is asked for at once and waited for a few seconds at most, never
// per value. A StoreAction inside another joins it.

#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace quorlith {

// How long a user action waits in all for a lock held by another program.
inline constexpr int kUserActionLockWaitMs = 3000;

class StoreAction {
 public:
  StoreAction();
  ~StoreAction();  // rolls back unless committed
  StoreAction(const StoreAction&) = delete;
  StoreAction& operator=(const StoreAction&) = delete;

  // False when the write lock could not be had or a write has failed: nothing of the
  // action will be stored.
  bool IsActive() const;
  bool Commit();
  // Whether the store itself refused the action (a lock, a full disk, a failed write),
  // which FailureText explains; false without a store.
  bool Refused() const;
  // For the user, after the action could not begin or commit: what kept it from the
  // store (naming the program that holds the lock), and that nothing was stored.
  QString FailureText() const;

 private:
  struct Scope;
  std::unique_ptr<Scope> scope_;
};

// Runs writes as one user action and commits it. When the action cannot begin, writes
// is not run; when the store refuses it, the user is told in a box owned by owner.
// True when the action was stored.
bool StoreAsOneAction(QObject* owner, const std::function<void()>& writes);

}  // namespace quorlith
