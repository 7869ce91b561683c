<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>BaseDialog</source>
        <translation>BaseDialog</translation>
    </message>
    <message>
        <source>null content</source>
        <translation>No content</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BaseDialogBottomUi</name>
    <message>
        <source>Online Devices</source>
        <translation>Online Devices</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>BaseTitle</name>
    <message>
        <source>BaseTitle</source>
        <translation>BaseTitle</translation>
    </message>
</context>
<context>
    <name>BeginEndCalendarWidgetClassUi</name>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>CScheduleTimeFrame</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CalendarEdit</name>
    <message>
        <source>CalendarEdit</source>
        <translation>CalendarEdit</translation>
    </message>
</context>
<context>
    <name>CalendarTimeWidgetClassUi</name>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>CheckWidget</name>
    <message>
        <source>CheckWidget</source>
        <translation>CheckWidget</translation>
    </message>
</context>
<context>
    <name>CustomLayoutEdit</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Undo Merge</source>
        <translation>Undo Merge</translation>
    </message>
</context>
<context>
    <name>MovraGUIToolkit::CBaseDialogWithBottom</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MovraGUIToolkit::CFilterTreeView</name>
    <message>
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
</context>
<context>
    <name>MovraGUIToolkit::CSortFilterProxyModel</name>
    <message>
        <source>(Blank)</source>
        <translation>(Blank)</translation>
    </message>
</context>
<context>
    <name>PlayWndToolBarUi</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ScheduleDaySelect</name>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ScheduleWidgetClass</name>
    <message>
        <source>Continuous</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Event Recording</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Save to Schedule Template</source>
        <translation>Save to Schedule Template</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>UiSnapshotInfoWnd</name>
    <message>
        <source>ChkPSWTipHide</source>
        <translation>Hide the password tip</translation>
    </message>
    <message>
        <source>1/1</source>
        <translation>1/1</translation>
    </message>
</context>
<context>
    <name>kelui::BeginEndCalendarWidget</name>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>The start time should be earlier than the end time.</source>
        <translation>The start time must be earlier than the end time.</translation>
    </message>
</context>
<context>
    <name>kelui::ChaseDialog</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>kelui::ChaseImageDialog</name>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
</context>
<context>
    <name>kelui::ComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>kelui::CustomLayoutEdit</name>
    <message>
        <source>Edit Custom Layout</source>
        <translation>Edit Custom Layout</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>LayoutName</source>
        <translation>Layout Name</translation>
    </message>
    <message>
        <source>Failed to save the layout.</source>
        <translation>Failed to save the layout.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected custom layout?</source>
        <translation>Delete the selected custom layout?</translation>
    </message>
    <message>
        <source>Failed to delete the layout.</source>
        <translation>Failed to delete the layout.</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>The name cannot be empty.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>The layout name exists already.</translation>
    </message>
    <message>
        <source>Do you want to save the modified layout settings?</source>
        <translation>Do you want to save the modified layout settings?</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>The layout was saved, but the disk did not confirm it.</source>
        <translation>The layout was saved, but the disk did not confirm it.</translation>
    </message>
    <message>
        <source>The layout was deleted, but the disk did not confirm it.</source>
        <translation>The layout was deleted, but the disk did not confirm it.</translation>
    </message>
    <message>
        <source>The layout file could not be written and may be damaged.</source>
        <translation>The layout file could not be written and may be damaged.</translation>
    </message>
</context>
<context>
    <name>kelui::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation>V2.0.0.3</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source> Build</source>
        <translation> build </translation>
    </message>
</context>
<context>
    <name>kelui::FilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear Text</source>
        <translation>Clear Text</translation>
    </message>
</context>
<context>
    <name>kelui::Label</name>
    <message>
        <source>%1:</source>
        <comment>a label and its colon</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a label, its colon and its value</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kelui::LayoutNameEdit</name>
    <message>
        <source>LayoutName</source>
        <translation>Layout Name</translation>
    </message>
    <message>
        <source>Add Custom Layout</source>
        <translation>Add Custom Layout</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>The name cannot be empty.</translation>
    </message>
    <message>
        <source>Layout name is exist.</source>
        <translation>The layout name exists already.</translation>
    </message>
</context>
<context>
    <name>kelui::LocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation>Separate the keywords with spaces.</translation>
    </message>
</context>
<context>
    <name>kelui::MultiPageTreeView</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>kelui::PageInfo</name>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>kelui::PagerCtrl</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Go</translation>
    </message>
</context>
<context>
    <name>kelui::PathComboBox</name>
    <message>
        <source>Select Directory</source>
        <translation>Select Folder</translation>
    </message>
</context>
<context>
    <name>kelui::PictureFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>kelui::PieChartView</name>
    <message>
        <source>Hide Value</source>
        <translation>Hide Value</translation>
    </message>
    <message>
        <source>Show Value</source>
        <translation>Show Value</translation>
    </message>
    <message>
        <source>Hide Percent</source>
        <translation>Hide Percentage</translation>
    </message>
    <message>
        <source>Show Percent</source>
        <translation>Show Percentage</translation>
    </message>
    <message>
        <source>%1 : </source>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>kelui::PrintCaptureDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Print Capture</source>
        <translation>Print Capture</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Capture Time</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Camera Name</translation>
    </message>
    <message>
        <source>Description Information</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Image Preview</translation>
    </message>
</context>
<context>
    <name>kelui::Progress</name>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>kelui::RangeDateTimeEdit</name>
    <message>
        <source>The time range out of 7 days.</source>
        <translation>The time range is longer than 7 days.</translation>
    </message>
</context>
<context>
    <name>kelui::RankButton</name>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>kelui::ScheduleDayScene</name>
    <message>
        <source>the start time should be earlier than the end time.</source>
        <translation>The start time must be earlier than the end time.</translation>
    </message>
    <message>
        <source>The time interval is too short, please enlarge the time interval.</source>
        <translation>The period is too short. Please make it longer.</translation>
    </message>
    <message>
        <source>There is overlap with the other period of time in the same day.</source>
        <translation>The period overlaps another period of the same day.</translation>
    </message>
</context>
<context>
    <name>kelui::ScheduleFrame</name>
    <message>
        <source>Holiday</source>
        <translation>Holiday</translation>
    </message>
</context>
<context>
    <name>kelui::ScheduleWidget</name>
    <message>
        <source>Templates Management</source>
        <translation>Template Management</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copy to</translation>
    </message>
    <message>
        <source>Schedule Capture</source>
        <translation>Schedule Capture</translation>
    </message>
    <message>
        <source>Event Capture</source>
        <translation>Event Capture</translation>
    </message>
    <message>
        <source>Day Template</source>
        <translation>Day Template</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Business Day</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>Template01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>Template02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>Template03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>Template04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>Template05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>Template06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>Template07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>Template08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>Template09</translation>
    </message>
    <message>
        <source>Event Template</source>
        <translation>Event Template</translation>
    </message>
    <message>
        <source>Customized Schedule</source>
        <translation>Customized Schedule</translation>
    </message>
    <message>
        <source>The same template is existed.</source>
        <translation>The same template exists already.</translation>
    </message>
    <message>
        <source>The customized template has been saved as %1.</source>
        <translation>The customized template has been saved as %1.</translation>
    </message>
    <message>
        <source>Template name cannot be empty.</source>
        <translation>The template name cannot be empty.</translation>
    </message>
    <message>
        <source>Template name already exist.</source>
        <translation>The template name exists already.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Customized template was modified, do you want to save as schedule template?</source>
        <translation>The customized template was modified. Save it as a schedule template?</translation>
    </message>
    <message>
        <source>Template was modified, do you want to exit without saving it?</source>
        <translation>The template was modified. Exit without saving it?</translation>
    </message>
</context>
<context>
    <name>kelui::SearchLineEdit</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>kelui::SelectCutNum</name>
    <message>
        <source>Standard Screen Layout:</source>
        <translation>Standard Screen Layout:</translation>
    </message>
    <message>
        <source>Wide Screen Layout:</source>
        <translation>Wide Screen Layout:</translation>
    </message>
    <message>
        <source>Custom Screen Layout</source>
        <translation>Custom Screen Layout</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>kelui::SliderLineEdit</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>kelui::SnapShotDialog</name>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>Image Files(*.png *.jpg *jpeg *.bmp)</source>
        <translation>Image Files (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>kelui::TagEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>Edit Tag</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>Tag Time:</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Tag Name:</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>The tag name cannot be empty.</translation>
    </message>
    <message>
        <source>The tag name holds characters that cannot be saved.</source>
        <translation>The tag name contains characters that cannot be saved.</translation>
    </message>
</context>
<context>
    <name>kelui::TimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kelui::TitleBar</name>
    <message>
        <source>Shrink</source>
        <translation>Collapse</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expand</translation>
    </message>
</context>
<context>
    <name>kelui::ValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>The input cannot contain any of these characters:</translation>
    </message>
</context>
<context>
    <name>kelui::ValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation>The input cannot contain any of these characters:</translation>
    </message>
</context>
<context>
    <name>kelui::VolumeWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>kelui::WarningDlg</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
