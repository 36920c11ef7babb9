/*
 * Checks which place the program names as the home of its documentation, given its own folder, the
 * source folder and the user's home folder. Each test lays out a small folder tree in a temporary
 * directory and compares the returned text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/about_texts.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Each test gets a fresh temporary root, removed when the fixture is destroyed, so files laid out
// by one test cannot sway another.
class DocumentationLocationTest : public testing::Test {
 protected:
  QString Root() const { return root_.path(); }
  QTemporaryDir root_;
};

TEST_F(DocumentationLocationTest, InstalledProgramPointsAtItsDocumentFolder) {
  test::WriteFileBytes(Root() + u"/usr/share/doc/quorlith/LICENSE"_s, "MIT");
  QDir().mkpath(Root() + u"/usr/bin"_s);
  EXPECT_EQ(DocumentationLocation(Root() + u"/usr/bin"_s, u"/src/quorlith"_s, u"/home/ann"_s),
            Root() + u"/usr/share/doc/quorlith"_s);
}

TEST_F(DocumentationLocationTest, PathsInTheHomeFolderStartWithATilde) {
  test::WriteFileBytes(Root() + u"/.local/share/doc/quorlith/LICENSE"_s, "MIT");
  EXPECT_EQ(DocumentationLocation(Root() + u"/.local/bin"_s, u"/src/quorlith"_s, Root()),
            u"~/.local/share/doc/quorlith"_s);
  // A folder that merely starts with the home folder's name is not inside it.
  EXPECT_EQ(
      DocumentationLocation(Root() + u"/.local/bin"_s, u"/src/quorlith"_s, Root() + u"/.lo"_s),
      Root() + u"/.local/share/doc/quorlith"_s);
}

TEST_F(DocumentationLocationTest, BuildTreeProgramPointsAtTheSourceReadme) {
  // No LICENSE is laid out under this root, so there is no installed document folder to find and
  // the answer falls back to the source folder's README.
  QDir().mkpath(Root() + u"/build"_s);
  EXPECT_EQ(DocumentationLocation(Root() + u"/build"_s, u"/src/quorlith"_s, u"/home/ann"_s),
            u"/src/quorlith/README.md"_s);
}

}  // namespace
}  // namespace quorlith
