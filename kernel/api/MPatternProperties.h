// kernel/api/MPatternProperties.h - the 42 pattern properties of CMPattern with their dispids.
//
// One list drives the property slots, the named accessors of CMPattern and
// the dispid table of its COM face, so the three cannot drift apart.
// X(Name, dispid); dispids 0x1d (PatternInit) and 0x2c (PatternInit_EDE)
// belong to the two methods and are not in the list.
#pragma once

#define VN_MPATTERN_PROPERTIES(X)           \
  X(FugouMatchPtn, 0x01)                    \
  X(FugouCharMatchPtn, 0x02)                \
  X(FugouGMatchPtn, 0x03)                   \
  X(FugouGMatchPtn_atatat, 0x04)            \
  X(DaiPtn, 0x05)                           \
  X(DaiGMatchPtn, 0x06)                     \
  X(NotElmAfter, 0x07)                      \
  X(NotElmAfter_RepChar, 0x08)              \
  X(PluralFugouAfter, 0x09)                 \
  X(GuardCommon, 0x0a)                      \
  X(GuardCommon_RepChar, 0x0b)              \
  X(GuardCommonRepGuardSingle, 0x0c)        \
  X(GuardCommonRepGuardPluralDaiG, 0x0d)    \
  X(GuardSingle, 0x0e)                      \
  X(GuardPlural, 0x0f)                      \
  X(GuardPlural_Repchar, 0x10)              \
  X(NotElm, 0x11)                           \
  X(NotElm_RepChar, 0x12)                   \
  X(NotElmOneChar, 0x13)                    \
  X(NotFugouButElm, 0x14)                   \
  X(EndPtn, 0x15)                           \
  X(ConnectPtn, 0x16)                       \
  X(NotElmAfterRepFugouCharMatchPtn, 0x17)  \
  X(NotElmRepNull, 0x18)                    \
  X(NotElmRepFugouCharMatchPtn, 0x19)       \
  X(ArphabetPtn, 0x1a)                      \
  X(NumPtn, 0x1b)                           \
  X(DashPtn, 0x1c)                          \
  X(FugouG_WholePtn, 0x1e)                  \
  X(GroupPtn_WholePtn, 0x1f)                \
  X(KanjiNumPtn, 0x20)                      \
  X(DaiG_WholePtn, 0x21)                    \
  X(RightTerminatePtn, 0x22)                \
  X(NotElm2, 0x23)                          \
  X(ShijigoStrNotClose, 0x24)               \
  X(ShijigoStrClose, 0x25)                  \
  X(DrvOneChar, 0x26)                       \
  X(NotFugouButElm_mod, 0x27)               \
  X(ShijigoFugouhyouCheck, 0x28)            \
  X(NumDigitMatchPtn, 0x29)                 \
  X(NumDigitPtn, 0x2a)                      \
  X(ElementTerminate, 0x2b)
