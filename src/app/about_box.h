// The about box's texts and handlers. The window binds its caption and
// labels to the names below.
#pragma once

namespace app {

inline constexpr const char* about_window = "frmAbout";
inline constexpr const char* about_title_label = "frmAbout.lblTitle";
inline constexpr const char* about_version_label = "frmAbout.lblVersion";
inline constexpr const char* about_description_label = "frmAbout.lblDescription";

// Sets the caption, title, version and description.
void frmAbout_Load();
void cmdSysInfo_Click();
// There is no system information program to find here: says so.
void StartSysInfo();

}  // namespace app
