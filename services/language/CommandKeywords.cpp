/*
 * Maps whole command words to numeric codes by scanning one constant table from the top.
 * AnalysisExecute asks it before trying any pattern, so a word listed here wins over the claim,
 * figure and paragraph forms.
 */
#include "services/language/CommandKeywords.h"

namespace {

// Aliases are separate rows with the same code: "htmlf", "fpsh" and "fpshtml" all give 2402. A new
// word can shadow a pattern: "fd" is a figure command with action "d" and would stop being one if
// listed. The four-digit rows do this already, so "4029" gives 1502 and not paragraph code 2601.
constexpr CommandKeyword kKeywords[] = {
    {u"n", 201},         {u"nopt", 202},      {u"cc", 101},       {u"cic", 102},
    {u"fc", 103},        {u"d", 301},         {u"dd", 303},       {u"dopt", 302},
    {u"fr", 304},        {u"fropt", 305},     {u"ren", 401},      {u"ren0", 402},
    {u"rene", 403},      {u"rene0", 404},     {u"renh", 405},     {u"renh0", 406},
    {u"ft", 501},        {u"ftopt", 502},     {u"ftxml", 503},    {u"ftx", 503},
    {u"ftd", 504},       {u"fl", 905},        {u"flc1", 906},     {u"elmmark", 907},
    {u"r", 1605},        {u"hv", 1606},       {u"vh", 1606},      {u"car", 1607},
    {u"b", 1608},        {u"bb", 1610},       {u"bda", 1609},     {u"ipc", 2301},
    {u"ipcurl", 2303},   {u"docurl", 2305},   {u"bopt", 1101},    {u"fmc", 901},
    {u"fmf", 902},       {u"ede", 1103},      {u"x", 801},        {u"xtp", 802},
    {u"xtpl", 802},      {u"q", 808},         {u"qs", 809},       {u"iwopt", 1301},
    {u"iwreset", 1302},  {u"ndopt", 1102},    {u"eropt", 1104},   {u"nr", 701},
    {u"nrep", 701},      {u"nm", 702},        {u"exf", 601},      {u"exfm", 602},
    {u"sv", 1201},       {u"ld", 1202},       {u"fk", 1001},      {u"frep", 1002},
    {u"fm", 1003},       {u"tl", 1401},       {u"sc", 1405},      {u"sf", 1406},
    {u"hld", 1408},      {u"ct", 1601},       {u"ss", 1602},      {u"rr", 1603},
    {u"p", 2501},        {u"4050", 1501},     {u"4029", 1502},    {u"3629", 1503},
    {u"new", 1704},      {u"newf", 1705},     {u"fp", 1801},      {u"fps", 1802},
    {u"itb", 1803},      {u"chr", 1901},      {u"rd", 1905},      {u"rf", 1906},
    {u"cmt", 1908},      {u"cmtl", 1908},     {u"cmtd", 1909},    {u"log", 2001},
    {u"onigver", 2003},  {u"logsw", 3001},    {u"h", 2101},       {u"help", 2102},
    {u"html", 2401},     {u"htm", 2401},      {u"htmlf", 2402},   {u"fpsh", 2402},
    {u"fpshtml", 2402},  {u"mhtml", 2403},    {u"mht", 2403},     {u"mhtmlx", 2404},
    {u"mhtx", 2404},     {u"mhtmlxx", 2405},  {u"mhtxx", 2405},   {u"mhtxu", 2405},
    {u"pdf", 2410},      {u"pt", 803},        {u"dco", 804},      {u"debug", 9501},
};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const CommandKeyword> CommandKeywords() { return kKeywords; }

std::int64_t FindCommandKeyword(std::u16string_view text) {
  for (const CommandKeyword& k : kKeywords)
    if (k.Keyword == text) return k.Code;
  // 0 can mean "not found" because no row uses it as a code. Empty text ends here too, as do "CC"
  // and "cc " with a trailing space.
  return 0;
}
