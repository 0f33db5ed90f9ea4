// The few members of libstdc++'s old, copy-on-write std::string that its
// exception classes (std::logic_error and the rest) keep their message in.
// Without these the link takes libstdc++'s whole instantiation of that string,
// which brings std::random_device and the whole new std::string along: about
// 60 KB of each program, for strings the programs never make. Compiled as
// C++20, where libstdc++ lets what these call be instantiated here as well;
// should a later libstdc++ need more of that string, the link takes its own
// copy again, and the programs only grow.
#define _GLIBCXX_USE_CXX11_ABI 0
#include <string>

template std::string::_Rep* std::string::_Rep::_S_create(std::string::size_type,
                                                         std::string::size_type,
                                                         const std::allocator<char>&);
template void std::string::_Rep::_M_destroy(const std::allocator<char>&) throw();
template void std::string::_Rep::_M_dispose(const std::allocator<char>&);
template char* std::string::_Rep::_M_clone(const std::allocator<char>&, std::string::size_type);
template char* std::string::_S_construct(std::string::size_type, char, const std::allocator<char>&);
template void std::string::swap(std::string&);
template std::string& std::string::assign(const std::string&);
template std::string::size_type std::string::_Rep::_S_empty_rep_storage[];
