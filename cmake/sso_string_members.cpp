// The two members of std::string that libstdc++'s exception classes use to
// copy their message (through its __sso_string), made here: most programs'
// code inlines them, and the link would otherwise take libstdc++'s whole
// instantiation of std::string for them (about 28 KB with its unwind tables).
// See cow_string_members.cpp.
#include <string>

template void std::string::_M_assign(const std::string&);
template std::string::pointer std::string::_M_create(std::string::size_type&,
                                                     std::string::size_type);
