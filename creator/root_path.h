// The path rules of the root directory: which drives may hold it, the
// creator's own folder, and taking the root directory out of chosen paths.
#pragma once

#include <string>

namespace creator {

// The system's drive types, as GetDriveType numbers them.
enum DriveType : unsigned {
  kDriveUnknown = 0,
  kDriveNoRootDir = 1,
  kDriveRemovable = 2,
  kDriveFixed = 3,
  kDriveRemote = 4,
  kDriveCdRom = 5,
  kDriveRamDisk = 6,
};

// `ClassifyDrive`'s table: whether the creator's own folder, on a drive of
// this type, may serve as root directory. Removable, fixed and RAM drives
// may; network, CD/DVD and anything else (unknown, no root, a network path
// without a drive letter) may not.
bool DriveAcceptedAsRoot(unsigned drive_type);

// What GetDriveType is asked about a path: its first three characters (C:\).
std::wstring DriveRootOf(const std::wstring& path);

// The folder of an executable path as the system reports folders: without a
// closing backslash, except for a drive root (E:\).
std::wstring FolderOf(const std::wstring& file_path);

// A file or folder `name` in `folder`, one backslash between them whatever
// the folder ends with: how the creator looks for files it reads.
std::wstring InFolder(const std::wstring& folder, const std::wstring& name);

// `path` with `root` taken out: every exact occurrence (letter case counts)
// that ends where a path component ends, then one leading "\" when something
// was taken out. A path inside the root becomes relative to it; a path
// elsewhere, or in another letter case, stays as it was. An empty root takes
// nothing out.
std::wstring StripRootDirectory(const std::wstring& path, const std::wstring& root);

}  // namespace creator
