<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>kel::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>VESSA is already running.</source>
        <translation>VESSA is already running.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>Display resolution less than 1024*768,are you sure to start the program?</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VessaTool</source>
        <translation>VessaTool</translation>
    </message>
</context>
<context>
    <name>Vessa::VessaHandler</name>
    <message>
        <source>Incorrect parameters.</source>
        <translation>Incorrect parameters.</translation>
    </message>
    <message>
        <source>Sending the data failed.</source>
        <translation>Sending the data failed.</translation>
    </message>
    <message>
        <source>Device rejected.</source>
        <translation>Device rejected.</translation>
    </message>
    <message>
        <source>Time out.</source>
        <translation>Time out.</translation>
    </message>
    <message>
        <source>Sending failed.</source>
        <translation>Sending failed.</translation>
    </message>
    <message>
        <source>Receiving failed.</source>
        <translation>Receiving failed.</translation>
    </message>
    <message>
        <source>Device is locked.</source>
        <translation>Device is locked.</translation>
    </message>
    <message>
        <source>The encrypted string is required.</source>
        <translation>The encrypted string is required.</translation>
    </message>
    <message>
        <source>The exported file is expired.</source>
        <translation>The exported file is expired.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Wrong password.</translation>
    </message>
    <message>
        <source>Invalid GUID.</source>
        <translation>Invalid GUID.</translation>
    </message>
    <message>
        <source>Incorrect answer.</source>
        <translation>Incorrect answer.</translation>
    </message>
    <message>
        <source>Setting the number of security questions failed.</source>
        <translation>Setting the number of security questions failed.</translation>
    </message>
    <message>
        <source>Invalid verification code.</source>
        <translation>Invalid verification code.</translation>
    </message>
    <message>
        <source>Error%1:others</source>
        <translation>Error%1:others</translation>
    </message>
</context>
</TS>
