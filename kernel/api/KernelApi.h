// kernel/api/KernelApi.h - what the features of the kernel code against.
//
// The kernel object implements this interface; features (recognition, drives,
// claims, tools ...) take a KernelApi& and never include the COM server's
// implementation. It gives the condition texts and readers, the result object,
// the other sub-objects, the state kept between calls, one fire operation per
// event (VarnokeEventFires) and the small wrappers around some events.
//
// Everything runs on Word's thread; an event handler of the Word side may call
// back into the kernel object while a fire waits. Operations that allocate
// throw std::bad_alloc, which the COM member that runs the feature turns into
// E_OUTOFMEMORY.
#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "kernel/api/KernelState.h"
#include "kernel/api/VarnokeEventFires.h"
#include "kernel/api/VarnokeInterfaces.h"
#include "platform/com/Bstr.h"

class KernelApi : public VarnokeEventFires {
 public:
  // --- Sub-objects (the same objects for the object's life; no reference added).
  virtual IMPattern& MPatternObject() = 0;
  virtual ICondition& ConditionObject() = 0;
  virtual IResult& ResultObject() = 0;
  virtual ICmdAnalysis& CmdAnalysisObject() = 0;

  // --- State kept between calls (environment, caches, lists).
  virtual KernelState& State() = 0;

  // --- Condition readers: the condition's current texts, without a copy.
  // The reference stays valid for the kernel object's life and always shows
  // what the Word side last put; a put (the Word side fills the condition
  // before each call, never during one) changes the text behind it. A text
  // of 2 MB is read at every place that needs it, so keep the reference, or
  // a view of it, rather than a copy, unless the text is to be changed.
  virtual const std::u16string& GetSelEndLeft() = 0;
  virtual const std::u16string& GetSelEndRight() = 0;
  virtual const std::u16string& GetSelText() = 0;
  virtual const std::u16string& GetWholeText() = 0;
  virtual const std::u16string& GetDocumentName() = 0;
  /// GetFieldHeading(false).
  virtual std::u16string GetCurrentFieldHeading() = 0;
  /// The 【…】 heading of the field that holds the caret, or "" when a page
  /// break, an empty paragraph or (with paragraphOnly) a paragraph mark stands
  /// between the last 【 before the caret and the caret, or the heading has no 】.
  virtual std::u16string GetFieldHeading(bool paragraphOnly) = 0;
  /// DocFolder when set; else "" when DotFolder is empty; else the part of
  /// DotFolder before its first backslash, followed by a backslash.
  virtual std::u16string GetWorkFolder() = 0;
  /// DotFolder + "\vnktHelp.chm" (not checked).
  virtual std::u16string GetHelpFilePath() = 0;

  // --- Event wrappers.
  /// Fires UndoRecordStart only when WordVersion is 2010 or more.
  virtual void UndoRecordStart(std::u16string_view label) = 0;
  /// Fires UndoRecordEnd only when WordVersion is 2010 or more.
  virtual void UndoRecordEnd() = 0;
  /// Fires SelectionHome, then with `expand` SelectionExpand(0, position - offset).
  virtual void SelectFromHome(bool expand, std::int32_t position, std::int32_t offset) = 0;
  virtual void CommentListDoc() = 0;
  virtual void DeleteAllComment() = 0;
  virtual void HiddenTextVisibleToggle() = 0;
  virtual void RevDelHiddenOff() = 0;
  virtual void TrackRevisionsToggle() = 0;
  /// Fires FigInsert (the arguments of Fire_FigInsert) and tells whether the
  /// Word side inserted the picture: false when a sink's Invoke failed, as a
  /// sink does when it cannot insert the picture. True with no sink advised.
  virtual bool FigInsertChecked(std::u16string_view HeaderStr, std::u16string_view FileName,
                                std::int32_t FontDpi, std::int32_t PasteDpi, int PctReduce,
                                int PageChange) = 0;
  /// Fires SaveAsPdf and tells whether the Word side saved the file: false
  /// when a sink's Invoke failed. True with no sink advised.
  virtual bool SaveAsPdfChecked(std::u16string_view PdfFileName) = 0;
  /// Fires FigHeaderTextBoxInsert and tells whether the Word side inserted
  /// the text box: false when a sink's Invoke failed. True with no sink advised.
  virtual bool FigHeaderTextBoxInsertChecked(std::u16string_view HeaderStr, int LandScape) = 0;

  // --- Result fields as texts (through IResult; throw std::bad_alloc on failure).
  std::u16string StatusBar() { return Read(&IResult::get_StatusBar); }
  void PutStatusBar(std::u16string_view text) { Write(&IResult::put_StatusBar, text); }
  void StatusBarAdd(std::u16string_view text) { Write(&IResult::StatusBarAdd, text); }
  std::u16string RecognizedStr() { return Read(&IResult::get_RecognizedStr); }
  void PutRecognizedStr(std::u16string_view text) { Write(&IResult::put_RecognizedStr, text); }
  std::int32_t DriveType() {
    std::int32_t v = 0;
    ResultObject().get_DriveType(&v);
    return v;
  }
  void PutDriveType(std::int32_t value) { ResultObject().put_DriveType(value); }
  std::u16string MenuString() { return Read(&IResult::get_MenuString); }
  void MenuStringReset() { ResultObject().MenuStringReset(); }
  /// Flags go as VARIANT_BOOL: pass -1 for a set flag.
  void MenuStringAdd(std::int32_t menuId, std::int32_t dependMenuId, VARIANT_BOOL popUp,
                     std::u16string_view caption, std::u16string_view toDo,
                     std::u16string_view parameter, VARIANT_BOOL enabled,
                     VARIANT_BOOL beginGroup, VARIANT_BOOL checked) {
    platform::Bstr c(caption), t(toDo), p(parameter);
    Check(ResultObject().MenuStringAdd(menuId, dependMenuId, popUp, c.Get(), t.Get(), p.Get(),
                                       enabled, beginGroup, checked));
  }

 protected:
  ~KernelApi() = default;

 private:
  static void Check(HRESULT hr) {
    if (hr == E_OUTOFMEMORY) throw std::bad_alloc();
  }
  std::u16string Read(HRESULT (IResult::*get)(BSTR*)) {
    platform::Bstr b;
    Check((ResultObject().*get)(b.Out()));
    return b.Str();
  }
  void Write(HRESULT (IResult::*put)(BSTR), std::u16string_view text) {
    platform::Bstr b(text);
    Check((ResultObject().*put)(b.Get()));
  }
};
