<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>main</name>
    <message>
        <source>VESSA Tool</source>
        <translation>VESSA Tool</translation>
    </message>
</context>
<context>
    <name>kel::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>UiSnapshotInfoWnd</name>
    <message>
        <source>ChkPSWTipHide</source>
        <translation>Don&apos;t show the password tip again</translation>
    </message>
</context>
</TS>
