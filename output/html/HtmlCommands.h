// output/html/HtmlCommands.h - the commands that start an HTML or archive HTML export.
//
// An export takes two calls. These commands are the first: they check that
// the document has been saved (and, for a re-creation, that it is the
// document of the stored answers) and hand the Word side a template macro in
// NextCommand. The macro builds the body and calls HtmlCreate
// (HtmlGenerator.h):
//
//   command              NextCommand                      HtmlCreate
//   html, htm / tool 112  VBA_HtmlCreate                  type 0
//   mhtml, mht / tool 113 VBA_MhtmlCreate                 type 1
//   mhtmlx, mhtx          VBA_MhtmlCreateWithXml          type 1, numeral XML
//   mhtmlxx, mhtxx, mhtxu VBA_MhtmlCreateWithXmlUpdate    type 2, numeral XML
//
// A refusal shows an information message and leaves NextCommand as it was;
// the commands never clear it and only read the settings file.
#pragma once

class KernelApi;

/// Refuses an unsaved document ("HTML生成は、…"); else NextCommand
/// "VBA_HtmlCreate".
void HtmlCreateCommand(KernelApi& k);

/// Refuses an unsaved document ("アーカイブHTML生成は、…"); with `withXml`
/// and `update`, also a document other than the stored one (the message
/// names the stored document, "()" when nothing is stored). Else NextCommand
/// "VBA_MhtmlCreate" (without `withXml`, whatever `update` says),
/// "VBA_MhtmlCreateWithXml" or "VBA_MhtmlCreateWithXmlUpdate".
void MhtmlCreateCommand(KernelApi& k, bool withXml, bool update);
