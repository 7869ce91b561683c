<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <name>DeviceActivePage</name>
    <message>
        <source>Device active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch devices active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network parameters can be modified after the device is activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch devices network parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry,the devices you have chosen has not activated devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: please activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to perform other operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please choose devices have the same port and password to operate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceModifyPage</name>
    <message>
        <source>Error%1:device deny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device deny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error%1:time out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time out.</source>
        <translation type="unfinished">超时。</translation>
    </message>
    <message>
        <source>Locked,lock time:%1minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error password, retry times:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error%1:others</source>
        <translation type="unfinished">错误%1：其他</translation>
    </message>
    <message>
        <source>Enable Calvex service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NorthAmerica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, please select the equipment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, please enter the administrator password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is too long for the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password can not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password can not contain userName.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify network parameters succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting network parameters succeeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvant-Connect service enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling Orvant-Connect service Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvant-Connect service disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabling Orvant-Connect service Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calvex service enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabling Calvex service Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calvex service disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabling Calvex service Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start IP cannot give %1 devices consecutive addresses: they may not pass .255, leave its subnet or fall on its network or broadcast address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set IPC Channel Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area/Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set wifi sid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ssid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cofigure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceModifyResultPage</name>
    <message>
        <source>Devices Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export GUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Calvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wifi Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceNetParaPage</name>
    <message>
        <source>Enable Calvex service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartIp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the start Ip address,then add one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 Prefix Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Network parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Modify Network parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input IP Address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet mask can not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway can not be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK Service Port ranges from 2000 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 Address not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 gateway not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 prefix length ranges from 0 to 127.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicesInfoSavePage</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QOrvantConnect</name>
    <message>
        <source>Verification Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Verification Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Calvex service will require internet access.Please read the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orvant-connect service will require internet access.Please read the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Terms of Service&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Privacy Policy&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> before enabling the service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable Calvex service,you need to create a verification code or edit the default verification code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable Orvant-connect service,you need to create a verification code or edit the default verification code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Calvex service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orvant-connect service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the verification code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the confirm verification code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid verification code.</source>
        <translation type="unfinished">验证码无效。</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnbundQubboDialog</name>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbind Orvant-Connect Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbind Calvex Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify code cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the device failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user is not administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification code is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification code error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server internal error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device unbind with IP exceeds limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device unbinds the external network IP does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device unbinding parameters do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbundling of equipment cannot cross areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not bound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code: %1
Connect network error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot accept.</source>
        <translation>用户名包含设备无法接受的字符。</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot accept.</source>
        <translation>密码包含设备无法接受的字符。</translation>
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
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VessaTool::DeviceInfoModel</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced SDK Service Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 GateWay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HttpPort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSP Vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 GateWay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 Prefix Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Support IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Support Mod IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is Support DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 DHCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Calvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Orvant-Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calvex Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvant-Connect Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VessaTool::DevicesInfoSavePage</name>
    <message>
        <source>Export</source>
        <translation type="unfinished">导出</translation>
    </message>
    <message>
        <source>Please input file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name has been used, please change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving succeed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VessaTool::ExcelManager</name>
    <message>
        <source>Support Calvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calvex Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Serial Number</source>
        <translation type="unfinished"></translation>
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
<context>
    <name>WarningDialog</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>kelui::TimeUnitButton</name>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VessaTool</source>
        <translation>VessaTool</translation>
    </message>
</context>
</TS>
