// How the bytes of a text that came from a file are to be read: in the
// system's ANSI code page (what the creator writes when every character fits
// it) or as UTF-8. Portable code keeps such text as the bytes it holds and
// carries this beside them; the Windows side turns them into UTF-16 by it.
#pragma once

namespace document {

enum class TextEncoding { kAnsi, kUtf8 };

}  // namespace document
