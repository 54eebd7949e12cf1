// doctools/RevToFontConvert.h - hand the document's revisions to the Word side as a decoration.
#pragma once

class KernelApi;

/// Command "rf" and tool 44: runs dialog 249 with the last choice
/// ([Option] RevConvertDecoration through ReadRevConvertDecoration, and
/// RevConvertCrSpace, default False), the highlighter text "黄色の蛍光ペン",
/// the group text "変更部分に適用する書式を選択します;" and help topic 10333.
/// Only after 実行 (or a double click on a decoration): writes both settings
/// and sets NextCommand to "VBA_RevToFontConvert" + the decoration digit +
/// " " when blanks, line breaks and 【】 get it too, "C" when not. After
/// Cancel or closing, nothing is written and NextCommand stays as it was.
void RevToFontConvert(KernelApi& k);
