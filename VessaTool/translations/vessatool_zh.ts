<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>kel::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>VESSA is already running.</source>
        <translation>VESSA 已在运行。</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>显示分辨率低于 1024*768，确定要启动程序吗？</translation>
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
        <translation>参数错误。</translation>
    </message>
    <message>
        <source>Sending the data failed.</source>
        <translation>数据发送失败。</translation>
    </message>
    <message>
        <source>Device rejected.</source>
        <translation>设备拒绝。</translation>
    </message>
    <message>
        <source>Time out.</source>
        <translation>超时。</translation>
    </message>
    <message>
        <source>Sending failed.</source>
        <translation>发送失败。</translation>
    </message>
    <message>
        <source>Receiving failed.</source>
        <translation>接收失败。</translation>
    </message>
    <message>
        <source>Device is locked.</source>
        <translation>设备已锁定。</translation>
    </message>
    <message>
        <source>The encrypted string is required.</source>
        <translation>需要加密字符串。</translation>
    </message>
    <message>
        <source>The exported file is expired.</source>
        <translation>导出的文件已过期。</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>Invalid GUID.</source>
        <translation>GUID 无效。</translation>
    </message>
    <message>
        <source>Incorrect answer.</source>
        <translation>答案错误。</translation>
    </message>
    <message>
        <source>Setting the number of security questions failed.</source>
        <translation>设置安全问题数量失败。</translation>
    </message>
    <message>
        <source>Invalid verification code.</source>
        <translation>验证码无效。</translation>
    </message>
    <message>
        <source>Error%1:others</source>
        <translation>错误%1：其他</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>VESSA</source>
        <translation>VESSA</translation>
    </message>
    <message>
        <source>v3.0.0.50build</source>
        <translation>v3.0.0.50build</translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
    </message>
</context>
<context>
    <name>VessaTool::DeviceDisplayPage</name>
    <message>
        <source>Total number of online devices:</source>
        <translation>在线设备总数：</translation>
    </message>
    <message>
        <source>Unbund</source>
        <translation>解绑</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>VessaTool::VessaToolMainPage</name>
    <message>
        <source>VESSA Tool</source>
        <translation>VESSA 工具</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>初始化失败。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit the VESSA software?</source>
        <translation>确定退出 VESSA 软件吗？</translation>
    </message>
</context>
</TS>
