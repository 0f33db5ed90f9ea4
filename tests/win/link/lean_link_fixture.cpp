// Linked as the shipped programs are: exits 0 when the exception thrown two
// frames down comes back to its handler here with its text.
#include <stdexcept>
#include <string>

#include "lean_link_parts.h"

int main() {
  try {
    ThrowThrough(1);
    ThrowThrough(3);
  } catch (const std::out_of_range& e) {
    return std::string(e.what()) == "three" ? 0 : 2;
  }
  return 1;
}
