#include "lean_link_parts.h"

#include <stdexcept>

std::string ThrowThrough(int n) {
  std::string made(static_cast<std::size_t>(n), 'x');
  if (n == 3) throw std::out_of_range("three");
  return made;
}

unsigned NeverCalled(const std::string& text) {
  // A multiplier found nowhere else: its bytes mark this function's code.
  return static_cast<unsigned>(text.find('!')) * 0x5EC0DE17u;
}
