// Every text of the item box that a user can see, as the box shows it.
#pragma once

namespace itembox {

// Title and button captions of a box that has no stored values. The blanks
// inside the captions belong to them.
inline constexpr wchar_t kNewCaption[] = L"XPContainer";
inline constexpr wchar_t kNewBtnGoCaption[] = L" Instalar ";
inline constexpr wchar_t kNewBtnSecCaption[] = L" KeyGen ";

// Parts of the message shown when a step of an image routine fails.
inline constexpr wchar_t kRoutineLoadPicture[] = L"Funcion LoadPicture";
inline constexpr wchar_t kRoutineOtherIcon[] = L"Funcion otherIcon";
inline constexpr wchar_t kStepPrefix[] = L"En la linea : ";

}  // namespace itembox
