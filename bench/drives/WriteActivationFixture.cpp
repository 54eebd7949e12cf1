// bench/drives/WriteActivationFixture.cpp - writes the activation benchmark's documents and settings file, for timing whole vnword runs.
//
//   vn_write_activation_fixture FOLDER [CHARS]
//
// writes under FOLDER the settings file in use as C:\dot\vnkt_reg.ini (FOLDER
// is the root of Windows paths) and one document per drive: normal.txt,
// numeral.txt and demonstrative.txt (UTF-8, one paragraph a line), each of
// CHARS characters (default 200,000) with what the user typed near the end,
// and prints for each the vnword command line of one activation there:
//
//   vnword --root FOLDER --dot 'C:\dot' --caret N --drive 101 FOLDER/normal.txt
//
// A run changes the settings file (the activation log, the last drive's
// candidates); write the fixture again to start from the same state.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/drives/ActivationFixture.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Utf8.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: vn_write_activation_fixture FOLDER [CHARS]\n";
    return 2;
  }
  const std::string folder = argv[1];
  const std::size_t chars = argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 200'000;
  platform::SetFileSystemRoot(folder);
  if (!platform::CreateFolders(u"C:\\dot")) {
    std::cerr << "cannot create the template folder under " << folder << "\n";
    return 1;
  }
  vnbench::WriteSettingsInUse(u"C:\\dot\\vnkt_reg.ini");
  const struct {
    const char* name;
    vnbench::Typed typed;
  } drives[] = {{"normal", vnbench::Typed::kNamePrefix},
                {"numeral", vnbench::Typed::kNumeral},
                {"demonstrative", vnbench::Typed::kDemonstrative}};
  for (const auto& d : drives) {
    vnbench::ActivationDocument doc = vnbench::MakeActivationDocument(chars, d.typed);
    for (char16_t& c : doc.text) {
      if (c == u'\r') c = u'\n';
    }
    const std::string path = folder + "/" + d.name + ".txt";
    std::ofstream out(path, std::ios::binary);
    out << platform::Utf16ToUtf8(doc.text);
    if (!out) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
    std::cout << "vnword --root " << folder << " --dot 'C:\\dot' --caret " << doc.caret << " --drive 101 "
              << path << "\n";
  }
  return 0;
}
