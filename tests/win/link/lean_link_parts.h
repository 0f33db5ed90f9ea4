#pragma once

#include <string>

// Throws std::out_of_range("three") for 3, with a string of its own to clean
// up on the way out.
std::string ThrowThrough(int n);
// Nobody calls it; the test looks for its code.
unsigned NeverCalled(const std::string& text);
