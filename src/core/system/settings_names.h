// The sections and keys of the guide's settings, under kSettingsApplication.
#pragma once

namespace orvane {

// Overrides written outside the program: the CD folder, forced test results.
inline constexpr const char* kForceSection = "Force";
// The results the tests and the questions store, which the report reads.
inline constexpr const char* kResultsSection = "AppData";
// Settings the user may give the guide, beside the "Force" overrides.
inline constexpr const char* kNetworkSection = "Network";

// "Force": the CD's root as a whole path, or as a drive letter.
inline constexpr const char* kCdRootKey = "CD*";
inline constexpr const char* kCdDriveKey = "CD";
// The readiness checks' keys in "Force" and "AppData" are in their rows
// (core/guide/readiness_checks.h). "AppData": the first tests are done.
inline constexpr const char* kTestsDoneKey = "TestsDone";

// "Network": the address the telephone-line test requests.
inline constexpr const char* kPhoneTestAddressKey = "PhoneTestAddress";
inline constexpr const char* kDefaultPhoneTestAddress = "http://network-test.debian.org/nm";
// "Network": the maker's internet provider, in the provider shortcut.
inline constexpr const char* kProviderAddressKey = "ProviderAddress";
inline constexpr const char* kDefaultProviderAddress = "http://www.tolmers.example/";

}  // namespace orvane
