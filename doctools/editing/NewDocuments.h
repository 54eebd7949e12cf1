// doctools/editing/NewDocuments.h - the commands "new" and "newf": a new description or drawing document.
//
// Both ask the Word side to add a document (DocAdd), which becomes the active
// document for the events that follow, and lay it out. Screen updating is
// off while they do and on again after their last event, so the user sees
// the new document when the report appears.
#pragma once

class KernelApi;

/// Runs dialog 261 on [Option] DocNewFmt (default 1) and DocNewPageNumAdd
/// (default True), help topic 10367. Without confirmation nothing is written
/// or fired. Otherwise writes both settings at once, then fires
/// ScreenUpdate(false), DocAdd("NODELETE"), the preset's layout in the undo
/// record "vn文書フォーマット", PageNumAdd(false) when page numbers were asked
/// for, ScreenUpdate(true), and reports the new document and its layout.
void CreateNewSpecDocument(KernelApi& k);

/// Fires ScreenUpdate(false), DocAdd(""), DocFmtSet with the drawing
/// margins, PrintView(1) and ScreenUpdate(true), and reports it. No undo
/// record, no setting.
void CreateNewDrawingDocument(KernelApi& k);
