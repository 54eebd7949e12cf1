// doctools/AcceptedRevisionsClone.h - a copy of the saved document with every revision accepted.
//
// The kernel only proposes and confirms the path; the Word side saves the
// copy (event CloneSaveAcceptAllRevisions) and leaves the document itself as
// it is.
#pragma once

#include <string>
#include <string_view>

class KernelApi;

/// The name proposed for the copy of document `docName`: "変更履歴承諾.docx"
/// for an empty name; otherwise the name without ".doc", ".docx" or ".docm"
/// (in any letter case; ".rtf" and every other ending stay) followed by "_"
/// and "変更履歴承諾.docx", the name cut in front of "_" to fit the input box
/// (FitFileNameProposal).
[[nodiscard]] std::u16string CloneDefaultName(std::u16string_view docName);

/// Command "car": refuses a document that was never saved (DocFolder empty)
/// with a message; otherwise asks for the name in DocFolder (label
/// "Word文書", CloneDefaultName offered, help topic 10001, the overwrite
/// question for an existing file) and fires CloneSaveAcceptAllRevisions with
/// DocFolder + "\" + the name, then tells that it is done. The name of the
/// open document itself, in any letter case, is refused and asked again, so
/// the copy never replaces the document. A cancelled question ends with the
/// cancel message and no event.
void CreateAcceptedRevisionsClone(KernelApi& k);
