// output/html/HtmlGenerator.h - the document's HTML turned into an HTML file or an archive HTML file beside the document.
//
// The second call of an HTML export: the Word side's macro passes the body it
// built (HtmlDocumentText.h) to the kernel object's HtmlCreate, which runs
// GenerateHtml. Type 0 writes an HTML file ("htm", code page 932); type 1 an
// archive ("mht", MhtmlWriter), with the numeral-table XML parts when
// `withFugouXml`, and then stores its answers (StoredAnswers.h); type 2
// re-creates the archive from those answers without asking what they answer.
//
// One run, in order: the re-creation check (type 2), the paragraph-number
// check (the user may go on only without numeral XML), the empty-document
// refusal, the italic question, the file name (OutputFileSpec), the drawings
// section and the image links (output/links), the file, the offer to open it
// (types 0 and 1), the stored answers (type 1 with numeral XML), the closing
// message. Every stop shows its message and writes nothing. A file that could
// not be written is reported with its path (and for an archive whose image
// could not be read the writer has said which): the run then ends with the
// error closing message, neither offers the file nor stores answers.
//
// Runs on Word's thread inside the COM call; keeps nothing in memory.
#pragma once

#include <cstdint>
#include <string_view>

#include "output/links/ImageLinkSource.h"

class KernelApi;

/// The run described above, the images of each heading kind from `images`
/// (the kernel object hands in the image paste engine). False, nothing done or
/// shown, for a type other than 0, 1 and 2; true otherwise (everything else is
/// reported to the user).
bool GenerateHtml(KernelApi& k, std::u16string_view htmlSource, std::int32_t htmlType, bool withFugouXml,
                  const ImageLinkSource& images);
