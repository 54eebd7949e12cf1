// tests/host/VnwordDocumentTest.h - vnword run on one document under a fresh root, with the user's answers.
//
//   class VnwordMine : public VnwordDocumentTest {
//    protected:
//     static void SetUpTestSuite() { RegisterModule("vn-host-mine"); }
//     void SetUp() override { OpenFixture("vn-host-mine", "numeral-table.txt"); }
//   };
//   auto lines = Run({"--caret", "0", "--command", "ft"}, "OK\n");
//   auto report = Starting(lines, "report: ");
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/TickCount.h"
#include "tests/host/VnwordHostTest.h"

class VnwordDocumentTest : public VnwordHostTest {
 protected:
  /// A fresh root (`tag`) whose D\doc holds a copy of tests/host/fixtures/
  /// `fixture`, the clock held at 0 so that the times a report prints are fixed.
  void OpenFixture(const std::string& tag, const std::string& fixture) {
    namespace fs = std::filesystem;
    MakeRoot(tag);
    document_ = root_ / "D" / "doc" / fs::path(fixture).filename();
    fs::copy_file(fs::path(VN_SOURCE_DIR) / "tests" / "host" / "fixtures" / fixture, document_);
    platform::SetTickCount(0);
  }
  /// A fresh root (`tag`) whose D\doc holds `name` with `bytes`.
  void OpenDocument(const std::string& tag, const std::string& name, const std::string& bytes) {
    MakeRoot(tag);
    document_ = root_ / "D" / "doc" / name;
    std::ofstream(document_, std::ios::binary) << bytes;
  }
  void TearDown() override {
    platform::SetTickCount(std::nullopt);
    VnwordHostTest::TearDown();
  }

  /// The document vnword opens.
  std::filesystem::path Document() const { return document_; }

  /// The settings file of C:\dot: one line per setting, "Section\Key=Value".
  void Settings(const std::string& lines) {
    std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary) << "\xEF\xBB\xBF" << lines;
  }

  /// vnword's printed lines after `steps` on the document, with events, the
  /// dot folder C:\dot and `answers` as the user's answers. `firstSteps_` go
  /// in front of `steps`; with `saveDocument_` the document is saved to
  /// Saved()'s file at the end.
  std::vector<std::string> Run(const std::vector<std::string>& steps, const std::string& answers) {
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string()};
    args.insert(args.end(), firstSteps_.begin(), firstSteps_.end());
    args.insert(args.end(), steps.begin(), steps.end());
    if (saveDocument_) args.insert(args.end(), {"--save", SavedPath().string()});
    args.push_back(Document().string());
    return RunLines(args);
  }

  /// The document as the last Run saved it.
  std::string Saved() const {
    std::ifstream in(SavedPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  /// The lines that begin with `prefix`, in order.
  static std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

  std::vector<std::string> firstSteps_;
  bool saveDocument_ = false;

 private:
  std::filesystem::path SavedPath() const { return root_ / "out.txt"; }

  std::filesystem::path document_;
};
