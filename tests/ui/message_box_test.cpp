/*
 * Answers real message boxes by mouse and keyboard and checks that Ask returns the position of the
 * chosen button in the list it was given.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "platform/message_box.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Finds a button by its exact text and gives null if there is none, so tests depend on the label
// and not on the layout.
QAbstractButton* ButtonNamed(QWidget* box, const QString& text) {
  for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
    if (button->text() == text) return button;
  return nullptr;
}

TEST(MessageBoxPresenterTest, AQuestionAnswersWithTheButtonClicked) {
  MessageBoxPresenter presenter;
  const QStringList buttons{u"Start Afresh"_s, u"Quit"_s};
  for (int expected : {0, 1}) {
    QStringList shown;
    // Set before Ask, which blocks until the box is answered.
    test::OnNextModal([&](QWidget* modal) {
      for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) shown << b->text();
      QTest::mouseClick(ButtonNamed(modal, buttons[expected]), Qt::LeftButton);
    });
    EXPECT_EQ(presenter.Ask(nullptr, u"Quorlith"_s, u"Put it aside?"_s, buttons), expected);
    // The buttons must also appear in the order given, since the answer is an index into that
    // list.
    EXPECT_EQ(shown, buttons);
  }
}

TEST(MessageBoxPresenterTest, EscapeTakesTheLastButtonAndReturnTheFirst) {
  MessageBoxPresenter presenter;
  const QStringList buttons{u"Wait"_s, u"Quit"_s};
  test::OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  // The index counts from 0, so the last of two buttons is 1.
  EXPECT_EQ(presenter.Ask(nullptr, u"Quorlith"_s, u"Locked."_s, buttons), 1);
  test::OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
  EXPECT_EQ(presenter.Ask(nullptr, u"Quorlith"_s, u"Locked."_s, buttons), 0);
}

}  // namespace
}  // namespace quorlith
