/*
 * Holds one all-or-nothing transaction for the lifetime of a StoreAction and records the first
 * failure for the message to the user. The constructor begins the transaction, the writes follow,
 * and a successful Commit ends the action for good; without an active registry there is no scope,
 * so nothing commits and Refused stays false. StoreAsOneAction runs that whole sequence and shows
 * the box.
 */
#include "store/store_action.h"

#include <optional>

#include "platform/message.h"
#include "platform/registry.h"

using namespace Qt::StringLiterals;

namespace quorlith {

struct StoreAction::Scope {
  explicit Scope(Registry& r)
      : registry(r), transaction(r, Registry::Atomicity::AllOrNothing, kUserActionLockWaitMs) {}
  Registry& registry;
  Registry::Transaction transaction;
  bool committed = false;
  // What the failure was, kept from when it happened.
  Registry::StoreError error = Registry::StoreError::None;
  QString detail;
  std::optional<Registry::LockHolder> holder;

  void NoteFailure() {
    if (error != Registry::StoreError::None) return;
    error = registry.LastErrorCode();
    // Refused tests for an error other than None, so a failure without a known code must still be
    // recorded as Other.
    if (error == Registry::StoreError::None) error = Registry::StoreError::Other;
    detail = registry.LastError();
    holder = registry.RefusingLockHolder();
  }
};

StoreAction::StoreAction() {
  Registry* registry = ActiveRegistry();
  if (!registry) return;
  // Cleared first, or NoteFailure could pick up an error left by an earlier operation.
  registry->ClearLastError();
  scope_ = std::make_unique<Scope>(*registry);
  if (!scope_->transaction.IsActive()) scope_->NoteFailure();
}

StoreAction::~StoreAction() = default;

bool StoreAction::IsActive() const {
  return scope_ && !scope_->committed && scope_->transaction.IsActive();
}

bool StoreAction::Commit() {
  if (!scope_ || scope_->committed) return false;
  // Noted before Commit runs; the later call then changes nothing, because NoteFailure keeps the
  // first error.
  if (!scope_->transaction.IsActive()) scope_->NoteFailure();
  scope_->committed = scope_->transaction.Commit();
  if (!scope_->committed) scope_->NoteFailure();
  return scope_->committed;
}

bool StoreAction::Refused() const {
  return scope_ && scope_->error != Registry::StoreError::None;
}

QString StoreAction::FailureText() const {
  using StoreError = Registry::StoreError;
  QString why;
  // No scope reads as CannotOpen, so the None and Other branch can use scope_ without a check.
  switch (scope_ ? scope_->error : StoreError::CannotOpen) {
    case StoreError::Busy:
      why = u"its data file is in use by %1"_s.arg(Registry::DescribeLockHolder(scope_->holder));
      break;
    case StoreError::Full:
      why = u"the disk that holds its data file is full"_s;
      break;
    case StoreError::ReadOnly:
      why = u"its data file cannot be written"_s;
      break;
    case StoreError::CannotOpen:
      why = u"its data file is not open"_s;
      break;
    case StoreError::Damaged:
    case StoreError::NotAStore:
      why = u"its data file is damaged"_s;
      break;
    case StoreError::None:
    case StoreError::Other:
      why = scope_->detail.isEmpty() ? u"of an error in its data file"_s
                                     : u"of an error in its data file (%1)"_s.arg(scope_->detail);
      break;
  }
  return u"Quorlith could not store this change because %1.\n\nNothing was stored; you can "
         u"try again."_s.arg(why);
}

bool StoreAsOneAction(QObject* owner, const std::function<void()>& writes) {
  StoreAction action;
  if (action.IsActive()) writes();
  if (action.Commit()) return true;
  if (action.Refused()) ShowAppMessage(owner, action.FailureText());
  return false;
}

}  // namespace quorlith
