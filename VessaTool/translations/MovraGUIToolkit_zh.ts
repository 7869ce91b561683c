<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>BaseDialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>null content</source>
        <translation>无内容</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BaseDialogBottomUi</name>
    <message>
        <source>Online Devices</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BaseTitle</name>
    <message>
        <source>BaseTitle</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>CheckWidget</name>
    <message>
        <source>CheckWidget</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MovraGUIToolkit::CBaseDialogWithBottom</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>PlayWndToolBarUi</name>
    <message>
        <source>Form</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>UiSnapshotInfoWnd</name>
    <message>
        <source>ChkPSWTipHide</source>
        <translation>不再提示密码安全提醒</translation>
    </message>
    <message>
        <source>1/1</source>
        <translation>1/1</translation>
    </message>
</context>
<context>
    <name>kelui::ChaseDialog</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
<context>
    <name>kelui::ChaseImageDialog</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
<context>
    <name>kelui::ComboBoxModel</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>kelui::DialogAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kelui::FilterLineEdit</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear Text</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kelui::LocationViewWidget</name>
    <message>
        <source>Use space to separate the keywords.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kelui::RankButton</name>
    <message>
        <source>Low</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kelui::SearchLineEdit</name>
    <message>
        <source>Form</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kelui::TagEditDialog</name>
    <message>
        <source>Edit Tag</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <source>Tag Time:</source>
        <translation>标签时间：</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>标签名称：</translation>
    </message>
    <message>
        <source>Tag name cannot be empty.</source>
        <translation>标签名称不能为空。</translation>
    </message>
    <message>
        <source>The tag name holds characters that cannot be saved.</source>
        <translation>标签名称含有无法保存的字符。</translation>
    </message>
</context>
<context>
    <name>kelui::TimeSliderFilterPopup</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kelui::ValidateLineEdit</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kelui::ValidateLineEditEx</name>
    <message>
        <source>Input cannot contain any of the following characters:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>kelui::WarningDlg</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
