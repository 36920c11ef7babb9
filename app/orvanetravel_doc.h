#pragma once
// The document of the single main window. The program opens and saves no files, so
// it holds nothing.

namespace quorlith {

class COrvanetravelDoc {
 public:
  bool OnNewDocument() { return true; }
};

}  // namespace quorlith
