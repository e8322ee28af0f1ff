// Small conveniences over the system services, shared by the whole guide.
#pragma once

#include <string>
#include <vector>

#include "core/basics/one_based_list.h"
#include "core/system/system_services.h"

namespace orvane {

enum class FolderForm { WithSeparator, Raw };

// The running program's folder; with WithSeparator it ends with a separator.
std::string AppFolder(SystemServices& services, FolderForm form = FolderForm::WithSeparator);

// Element 0, or an empty string when there is none.
std::string FirstElement(const std::vector<std::string>& array);

// Deletes the file; a missing, locked or misspelled file is no failure.
void DeleteFile(SystemServices& services, const std::string& path);

// Whether the dial-up networking library stands in the Windows or system folder.
bool DunInstalled(SystemServices& services);
// The system folder's copy when it exists, otherwise the Windows folder's,
// the latter without a test.
std::string DunLibraryPath(SystemServices& services);

// Appends the root of every CD drive to list, which is not cleared; true when
// the list then holds at least one root. A failed enumeration gives false.
bool FindCdDrives(SystemServices& services, OneBasedList<std::string>& list);

}  // namespace orvane
