// Letting go of resident code pages: clean code is unmapped and reads back the same from its
// file; a mapping that holds pages of its own (code changed in memory) keeps them.
#include "app/code_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace vorn {
namespace {

// Resident kilobytes of the mapping that starts at `at`, from /proc/self/smaps.
size_t residentKb(const void* at) {
  std::ifstream smaps("/proc/self/smaps");
  char head[32];
  std::snprintf(head, sizeof head, "%lx-", reinterpret_cast<unsigned long>(at));
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    if (line.rfind(head, 0) == 0) inside = true;
    size_t kb = 0;
    if (inside && std::sscanf(line.c_str(), "Rss: %zu kB", &kb) == 1) return kb;
  }
  return 0;
}

struct CodeCase {
  const char* name;
  bool changedInMemory;  // a byte written before the mapping was made executable
  bool letGo;
};
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class CodePagesTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodePagesTest, CleanCodeIsLetGoAndChangedCodeKept) {
  const CodeCase& c = GetParam();
  // The test program's own file: on a file system that allows executable mappings.
  const int fd = ::open("/proc/self/exe", O_RDONLY);
  ASSERT_GE(fd, 0);
  const size_t size = 64 * 1024;
  std::vector<unsigned char> onDisk(size);
  ASSERT_EQ(::pread(fd, onDisk.data(), size, 0), static_cast<ssize_t>(size));
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
  ::close(fd);
  ASSERT_NE(p, MAP_FAILED);
  auto* bytes = static_cast<unsigned char*>(p);
  if (c.changedInMemory) bytes[100] = static_cast<unsigned char>(onDisk[100] ^ 0xff);
  ASSERT_EQ(mprotect(p, size, PROT_READ | PROT_EXEC), 0);
  volatile unsigned sum = 0;
  for (size_t i = 0; i < size; i += 4096) sum = sum + bytes[i];  // every page mapped
  ASSERT_EQ(residentKb(p), size / 1024);

  releaseCodePages();

  EXPECT_EQ(residentKb(p) == 0, c.letGo);
  std::vector<unsigned char> expected = onDisk;
  if (c.changedInMemory) expected[100] = static_cast<unsigned char>(onDisk[100] ^ 0xff);
  EXPECT_EQ(std::memcmp(bytes, expected.data(), size), 0);
  munmap(p, size);
}

INSTANTIATE_TEST_SUITE_P(Mappings, CodePagesTest,
                         ::testing::Values(CodeCase{"CleanFromItsFile", false, true},
                                           CodeCase{"ChangedInMemory", true, false}),
                         [](const ::testing::TestParamInfo<CodeCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace vorn
