// The parser's throughput and tree memory beside pugixml and tinyxml2.
//
//   bench_parser generate BYTES FILE    a menu document of about BYTES bytes
//   bench_parser measure PARSER FILE    prints "<MB/s> <tree KB> <resident KB>"
//
// PARSER is autorun, pugixml or tinyxml2; one process per parser and document.
// Tree memory is the peak of heap bytes in use during one parse, counted from
// just before it (the document's bytes already in memory): every parser is
// charged for whatever it allocates to build and keep its tree, copies of the
// input and memory freed again before the end included. All three allocate
// through operator new or, for pugixml, functions it lets us set, which both
// count here. The growth of the peak resident set (VmHWM) over the same parse
// is printed too, as a cross-check that only means something above a few
// hundred KB. Throughput is the best of several timed batches of parses of
// the same bytes, batches of about 8 MB of input each.
#include <malloc.h>
#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "document/menu_writer.h"
#include "document/xml_parser.h"

namespace {

std::size_t g_heap_in_use = 0;
std::size_t g_heap_peak = 0;

void* CountingMalloc(std::size_t size) {
  void* p = std::malloc(size);
  if (p) {
    g_heap_in_use += malloc_usable_size(p);
    g_heap_peak = std::max(g_heap_peak, g_heap_in_use);
  }
  return p;
}

void CountingFree(void* p) {
  if (!p) return;
  g_heap_in_use -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* p = CountingMalloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { CountingFree(p); }
void operator delete[](void* p) noexcept { CountingFree(p); }
void operator delete(void* p, std::size_t) noexcept { CountingFree(p); }
void operator delete[](void* p, std::size_t) noexcept { CountingFree(p); }

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(2);
  }
  std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');  // one exact allocation
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

std::vector<document::MenuCategory> Categories(int items) {
  static const char* const kWords[] = {"editor",      "visor",     "utilidades", "juego",
                                       "controlador", "antivirus", "compresor",  "reproductor",
                                       "manual",      "red"};
  std::vector<document::MenuCategory> categories;
  for (int i = 0; i < items; ++i) {
    if (i % 25 == 0) {
      categories.push_back(
          {"Categor\xED"
           "a " +
               std::to_string(i / 25 + 1),
           {}});
    }
    const std::string word = kWords[i % 10];
    document::MenuItem item;
    item.Title = "Programa " + word + " " + std::to_string(i);
    item.Installer = "programas\\" + word + "\\setup" + std::to_string(i) + ".exe";
    item.Param1 = i % 3 == 0 ? "/S" : "";
    item.InstallerBtnCaption = i % 4 == 0 ? " Ejecutar " : "";
    item.InstallerBtnMinimize = i % 2 == 0;
    item.Imagen = "imagenes\\" + word + ".png";
    item.KeyGen = i % 5 == 0 ? "http://www.example.com/" + word : "";
    item.KeyGenBtnCaption = i % 5 == 0 ? " Web " : "";
    item.KeyGenBtnMinimize = i % 10 == 0;
    item.Description = "Instala el " + word + " en su equipo.\r\nVersi\xF3n " +
                       std::to_string(i % 7) + "." + std::to_string(i % 13) +
                       " para Windows.\r\nRequiere 64 MB de memoria & 10 MB de disco.";
    categories.back().Items.push_back(std::move(item));
  }
  return categories;
}

int Generate(long target, const std::string& path) {
  const document::tDocConfig config{"Men\xFA de prueba",
                                    "8000000F",
                                    "000000",
                                    "Bienvenido.\r\nElija un programa.",
                                    "E0E0E0",
                                    "FFFFFF",
                                    "808080",
                                    "E0E0E0",
                                    "True"};
  const long per_item =
      static_cast<long>(document::WriteMenuDocumentBytes(config, Categories(100)).bytes.size()) /
      100;
  const int items = static_cast<int>(std::max(1L, target / per_item));
  const auto written = document::WriteMenuDocumentBytes(config, Categories(items));
  std::ofstream(path, std::ios::binary) << written.bytes;
  return 0;
}

// Parses `bytes` once, keeping the tree in the returned holder.
using Parse = std::function<std::shared_ptr<void>(const std::string& bytes)>;

Parse ParserNamed(const std::string& name) {
  if (name == "autorun") {
    return [](const std::string& bytes) {
      auto parser = std::make_shared<document::clsXMLParser>();
      parser->ParseBytes(bytes);
      if (parser->ParentNode().ChildrenCount() != 2) std::abort();
      return std::shared_ptr<void>(parser);
    };
  }
  if (name == "pugixml") {
    return [](const std::string& bytes) {
      auto doc = std::make_shared<pugi::xml_document>();
      if (!doc->load_buffer(bytes.data(), bytes.size())) std::abort();
      if (!doc->first_child().first_child()) std::abort();
      return std::shared_ptr<void>(doc);
    };
  }
  if (name == "tinyxml2") {
    return [](const std::string& bytes) {
      auto doc = std::make_shared<tinyxml2::XMLDocument>();
      if (doc->Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) std::abort();
      if (!doc->RootElement()->FirstChildElement()) std::abort();
      return std::shared_ptr<void>(doc);
    };
  }
  std::fprintf(stderr, "unknown parser %s\n", name.c_str());
  std::exit(2);
}

int Measure(const std::string& parser_name, const std::string& path) {
  pugi::set_memory_management_functions(CountingMalloc, CountingFree);
  const Parse parse = ParserNamed(parser_name);
  const std::string bytes = ReadFile(path);

  const long resident_before = PeakResidentKb();
  const std::size_t heap_before = g_heap_in_use;
  g_heap_peak = heap_before;
  long tree_kb;
  long resident_kb;
  {
    auto tree = parse(bytes);
    tree_kb = static_cast<long>((g_heap_peak - heap_before + 1023) / 1024);
    resident_kb = PeakResidentKb() - resident_before;
  }

  using Clock = std::chrono::steady_clock;
  const long per_batch = std::max(1L, (8L << 20) / static_cast<long>(bytes.size()));
  // Best of at least 7 batches and of at least a second of parsing: a short
  // document's batch lasts milliseconds, and one quiet batch is what counts.
  double best = 1e30;
  const auto first = Clock::now();
  for (int batch = 0; batch < 7 || (batch < 200 && Clock::now() - first < std::chrono::seconds(1));
       ++batch) {
    const auto start = Clock::now();
    for (long i = 0; i < per_batch; ++i) parse(bytes);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    best = std::min(best, seconds / static_cast<double>(per_batch));
  }
  std::printf("%.1f %ld %ld\n", static_cast<double>(bytes.size()) / best / 1e6, tree_kb,
              resident_kb);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "generate")
    return Generate(std::atol(args[1].c_str()), args[2]);
  if (args.size() == 3 && args[0] == "measure") return Measure(args[1], args[2]);
  std::fprintf(stderr, "usage: bench_parser generate BYTES FILE | measure PARSER FILE\n");
  return 2;
}
