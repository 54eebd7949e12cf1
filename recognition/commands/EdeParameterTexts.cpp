// recognition/commands/EdeParameterTexts.cpp - explanations, defaults and help topics of the four parameters.
#include "recognition/commands/EdeParameterTexts.h"

#include "recognition/ede/EdePatternLoading.h"

std::u16string EdeIntroduction() {
  // The wrapper makes the first operand a string object; two bare literals cannot be joined with
  // +. The closing "\r\r" leaves an empty line before the parameter's own text, which the callers
  // append.
  return std::u16string(
             u"　varnokeの要素名検出エンジン(略称；EDE)は、符号の左側から特定の語句等を切り飛ばすことで、<要素名＋符号>を認識します。") +
         u"例えば、「・・・回転自在に支持されるメインシャフト１１」から「支持される」までを切り飛ばすことで、「メインシャフト１１」を認識します。\r\r";
}

// Explains words to protect from the cutting: with 逃がし listed, 逃がし溝 is no longer shortened to 溝.
EdeParameterInfo GuardParameterInfo() {
  return {u"Guard",
          EdeIntroduction() +
              u"　ただし、「逃がし溝」等の要素名の場合、「逃がし」まで過剰に切り飛ばされて、要素名が「溝」と認識されてしまうことがあります。" +
              u"これを防ぐために、「逃がし溝」あるいは「逃がし」をこのGuardパラメータに追加しておきます。すると、「逃がし溝」と正確に認識できるようになります。",
          kEdePrmGuardDefault, 10101};
}

// The opposite case to Guard, words to cut as well: 結果 is removed from 結果メインシャフト１１.
EdeParameterInfo NotElmParameterInfo() {
  return {u"NotElm",
          EdeIntroduction() +
              u"　ただし、「…回転自在に支持される結果メインシャフト１１は…」等の表現からは、切り飛ばしが不十分で「結果メインシャフト１１」と認識されてしまうことがあります。" +
              u"これを防ぐために、「結果」をこのNotElmパラメータに追加しておきます。すると、「メインシャフト１１」と正確に認識できるようになります。",
          kEdePrmNotElmDefault, 10102};
}

// Lists words that, following a number, show it is no reference sign, as メートル does after ２.
EdeParameterInfo NotElmAfterParameterInfo() {
  return {u"NotElmAfter",
          EdeIntroduction() +
              u"　しかし、例えば、「長さ２メートルの棒」の「２」は符号ではないのに、誤って符号と認識され、<要素名＋符号>として「長さ２」が認識されてしまうことがあります。" +
              u"これを防ぐために、「メートル」をこのNotElmAfterパラメータに追加しておきます。すると、上記表現の「２」は符号として認識されなくなります。",
          kEdePrmNotElmAfterDefault, 10103};
}

// Does not use EdeIntroduction, since this parameter concerns the boundary between name and sign,
// not the cutting on the left. ドライバＩＣ４０ should split before ４０, not before ＩＣ.
EdeParameterInfo NotFugouButElmParameterInfo() {
  return {u"NotFugouButElm",
          std::u16string(
              u"　varnokeの要素名検出エンジン(略称；EDE)は、（数字／アルファベット）と、それ以外の文字との境界を手掛かりに、要素名と符号との区切りを決定します。\r") +
              u"　従って、例えば「ドライバＩＣ４０」という表記からは、EDEは、要素名を「ドライバ」、符号を「ＩＣ４０」と誤って認識してしまうことがあります。\r" +
              u"　これを防ぐために、「ＩＣ」をこのNotFugouButElmパラメータに追加しておきます。すると、上記表現から、要素名を「ドライバＩＣ」、符号を「４０」と、正しく認識されるようになります。\r",
          kEdePrmNotFugouButElmDefault, 10104};
}
