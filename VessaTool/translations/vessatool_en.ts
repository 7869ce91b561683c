<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>User Help</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>No user manual found.</translation>
    </message>
</context>
<context>
    <name>CSecurityQuestionsDlg</name>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Export GUID File:</source>
        <translation>Export GUID File:</translation>
    </message>
    <message>
        <source>Security Question 1:</source>
        <translation>Security Question 1:</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>Answer 1:</translation>
    </message>
    <message>
        <source>Security Question 2:</source>
        <translation>Security Question 2:</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>Answer 2:</translation>
    </message>
    <message>
        <source>Security Question 3:</source>
        <translation>Security Question 3:</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>Answer 3:</translation>
    </message>
    <message>
        <source>Set Reserved Email：</source>
        <translation>Set Reserved Email：</translation>
    </message>
    <message>
        <source>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</source>
        <translation>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</translation>
    </message>
</context>
<context>
    <name>DeviceActivePage</name>
    <message>
        <source>Device active</source>
        <translation>Device active</translation>
    </message>
    <message>
        <source>Batch devices active</source>
        <translation>Batch devices active</translation>
    </message>
    <message>
        <source>Device not activated</source>
        <translation>Device not activated</translation>
    </message>
    <message>
        <source>The network parameters can be modified after the device is activated</source>
        <translation>The network parameters can be modified after the device is activated</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>Active now</translation>
    </message>
    <message>
        <source>Batch devices network parameters</source>
        <translation>Batch devices network parameters</translation>
    </message>
    <message>
        <source>Sorry,the devices you have chosen has not activated devices</source>
        <translation>Sorry, the devices you have chosen has not activated devices</translation>
    </message>
    <message>
        <source>Note: please activate</source>
        <translation>Note: please activate </translation>
    </message>
    <message>
        <source>the device</source>
        <translation>the device</translation>
    </message>
    <message>
        <source>to perform other operations</source>
        <translation> to perform other operations</translation>
    </message>
    <message>
        <source>please choose devices have the same port and password to operate</source>
        <translation>please choose devices have the same port and password to operate</translation>
    </message>
</context>
<context>
    <name>DeviceModifyPage</name>
    <message>
        <source>Error%1:device deny</source>
        <translation>Error %1: device deny</translation>
    </message>
    <message>
        <source>Device deny.</source>
        <translation>Device deny.</translation>
    </message>
    <message>
        <source>Error%1:time out</source>
        <translation>Error %1: time out</translation>
    </message>
    <message>
        <source>Time out.</source>
        <translation>Time out.</translation>
    </message>
    <message>
        <source>Locked,lock time:%1minutes</source>
        <translation>Locked, lock time: %1 minutes</translation>
    </message>
    <message>
        <source>Locked.</source>
        <translation>Locked.</translation>
    </message>
    <message>
        <source>Error password, retry times:%1</source>
        <translation>Error password, retry times:%1</translation>
    </message>
    <message>
        <source>Error%1:others</source>
        <translation>Error %1: others</translation>
    </message>
    <message>
        <source>Enable Calvex service</source>
        <translation>Enable Calvex service</translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation>Enable Orvant-Connect service</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>NorthAmerica</source>
        <translation>NorthAmerica</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>World</source>
        <translation>World</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Sorry, please select the equipment.</source>
        <translation>Sorry, please select the equipment.</translation>
    </message>
    <message>
        <source>Sorry, please enter the administrator password.</source>
        <translation>Sorry, please enter the administrator password.</translation>
    </message>
    <message>
        <source>The password is too long for the device.</source>
        <translation>The password is too long for the device.</translation>
    </message>
    <message>
        <source>The password can not be empty.</source>
        <translation>The password can not be empty.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
    <message>
        <source>The password can not contain userName.</source>
        <translation>The password can not contain userName.</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Please select a device.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>Modify network parameters succeed.</source>
        <translation>Modify network parameters succeed.</translation>
    </message>
    <message>
        <source>Setting network parameters succeeded.</source>
        <translation>Setting network parameters succeeded.</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Succeed</translation>
    </message>
    <message>
        <source>Orvant-Connect service enabled.</source>
        <translation>Orvant-Connect service enabled.</translation>
    </message>
    <message>
        <source>Enabling Orvant-Connect service Failed.</source>
        <translation>Enabling Orvant-Connect service Failed.</translation>
    </message>
    <message>
        <source>Orvant-Connect service disabled.</source>
        <translation>Orvant-Connect service disabled.</translation>
    </message>
    <message>
        <source>Disabling Orvant-Connect service Failed.</source>
        <translation>Disabling Orvant-Connect service Failed.</translation>
    </message>
    <message>
        <source>Calvex service enabled.</source>
        <translation>Calvex service enabled.</translation>
    </message>
    <message>
        <source>Enabling Calvex service Failed.</source>
        <translation>Enabling Calvex service Failed.</translation>
    </message>
    <message>
        <source>Calvex service disabled.</source>
        <translation>Calvex service disabled.</translation>
    </message>
    <message>
        <source>Disabling Calvex service Failed.</source>
        <translation>Disabling Calvex service Failed.</translation>
    </message>
    <message>
        <source>The start IP cannot give %1 devices consecutive addresses: they may not pass .255, leave its subnet or fall on its network or broadcast address.</source>
        <translation>The start IP cannot give %1 devices consecutive addresses: they may not pass .255, leave its subnet or fall on its network or broadcast address.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Channel Password:</source>
        <translation>Channel Password:</translation>
    </message>
    <message>
        <source>Set IPC Channel Password</source>
        <translation>Set IPC Channel Password</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wifi</translation>
    </message>
    <message>
        <source>Area/Country:</source>
        <translation>Area/Country:</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>set wifi sid</source>
        <translation>set wifi sid</translation>
    </message>
    <message>
        <source>ssid:</source>
        <translation>ssid:</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>password:</translation>
    </message>
    <message>
        <source>back</source>
        <translation>back</translation>
    </message>
    <message>
        <source>cofigure</source>
        <translation>cofigure</translation>
    </message>
    <message>
        <source>check</source>
        <translation>check</translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation>Admin Password:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Forget Password</translation>
    </message>
    <message>
        <source>Error%1:Device deny.</source>
        <translation>Error%1:Device deny.</translation>
    </message>
    <message>
        <source>Error%1:reactive</source>
        <translation>Error%1:reactive</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot accept.</source>
        <translation>The password contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>Activate Succeed.</source>
        <translation>Activate Succeed.</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Orvant-connect Succeed.</source>
        <translation>Activate Succeed. Enable Orvant-connect Succeed.</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Calvex Succeed.</source>
        <translation>Activate Succeed. Enable Calvex Succeed.</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Orvant-connect failed.</source>
        <translation>Activate Succeed. Enable Orvant-connect failed.</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Calvex failed.</source>
        <translation>Activate Succeed. Enable Calvex failed.</translation>
    </message>
    <message>
        <source>Part Succeed</source>
        <translation>Part Succeed</translation>
    </message>
    <message>
        <source>Set error:device does not support channel default password.</source>
        <translation>Set error:device does not support channel default password.</translation>
    </message>
    <message>
        <source>Batch activate devices</source>
        <translation>Batch activate devices</translation>
    </message>
    <message>
        <source>Activate fail numbers</source>
        <translation>Activate fail numbers</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Not Exported</source>
        <translation>Not Exported</translation>
    </message>
    <message>
        <source>Not Suport</source>
        <translation>Not Suport</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Not Set</translation>
    </message>
    <message>
        <source>Set wifi enhancement failed.</source>
        <translation>Set wifi enhancement failed.</translation>
    </message>
    <message>
        <source>Set wifi enhancement succeed.</source>
        <translation>Set wifi enhancement succeed.</translation>
    </message>
    <message>
        <source>Close wifi enhancement failed.</source>
        <translation>Close wifi enhancement failed.</translation>
    </message>
    <message>
        <source>Close wifi enhancement succeed.</source>
        <translation>Close wifi enhancement succeed.</translation>
    </message>
    <message>
        <source>Set wifi region failed.</source>
        <translation>Set wifi region failed.</translation>
    </message>
    <message>
        <source>Set wifi region succeed.</source>
        <translation>Set wifi region succeed.</translation>
    </message>
    <message>
        <source>Error%1:parameter error.</source>
        <translation>Error%1:parameter error.</translation>
    </message>
    <message>
        <source>Error%1:send data failed.</source>
        <translation>Error%1:send data failed.</translation>
    </message>
    <message>
        <source>Error%1:device deny.</source>
        <translation>Error%1:device deny.</translation>
    </message>
    <message>
        <source>Error%1:time out.</source>
        <translation>Error%1:time out.</translation>
    </message>
    <message>
        <source>Error%1:Incorrect password.</source>
        <translation>Error%1:Incorrect password.</translation>
    </message>
    <message>
        <source>Error%1:Incorrect verification code.</source>
        <translation>Error%1:Incorrect verification code.</translation>
    </message>
    <message>
        <source>Error%1:other.</source>
        <translation>Error%1:other.</translation>
    </message>
    <message>
        <source>The ssid can not be empty.</source>
        <translation>The ssid can not be empty.</translation>
    </message>
    <message>
        <source>The WiFi password can not be empty.</source>
        <translation>The WiFi password can not be empty.</translation>
    </message>
    <message>
        <source>Valid password range [8-64].</source>
        <translation>Valid password range [8-64].</translation>
    </message>
    <message>
        <source>The WiFi password contains characters the device cannot accept.</source>
        <translation>The WiFi password contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The ssid contains characters the device cannot accept.</source>
        <translation>The ssid contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>Not Support.</source>
        <translation>Not Support.</translation>
    </message>
    <message>
        <source>Check Failed.</source>
        <translation>Check Failed.</translation>
    </message>
</context>
<context>
    <name>DeviceModifyResultPage</name>
    <message>
        <source>Devices Number:</source>
        <translation>Devices Number:</translation>
    </message>
    <message>
        <source>Failed Number:</source>
        <translation>Failed Number:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation>IPv4 Address</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Modification</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Export GUID</source>
        <translation>Export GUID</translation>
    </message>
    <message>
        <source>Enable Calvex</source>
        <translation>Enable Calvex</translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation>Enable Orvant-Connect service</translation>
    </message>
    <message>
        <source>Wifi Set</source>
        <translation>Wifi Set</translation>
    </message>
    <message>
        <source>Channel Password</source>
        <translation>Channel Password</translation>
    </message>
    <message>
        <source>Reserved Email</source>
        <translation>Reserved Email</translation>
    </message>
    <message>
        <source>Confirmation List</source>
        <translation>Confirmation List</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
</context>
<context>
    <name>DeviceNetParaPage</name>
    <message>
        <source>Enable Calvex service</source>
        <translation>Enable Calvex service</translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation>Enable Orvant-Connect service</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>Enable DHCP</translation>
    </message>
    <message>
        <source>StartIp:</source>
        <translation>StartIp:</translation>
    </message>
    <message>
        <source>Please set the start Ip address,then add one</source>
        <translation>Please set the start Ip address, then add one</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Device Serial:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Service Port:</source>
        <translation>Service Port:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>IPv6 Address:</source>
        <translation>IPv6 Address:</translation>
    </message>
    <message>
        <source>IPv6 Gateway:</source>
        <translation>IPv6 Gateway:</translation>
    </message>
    <message>
        <source>IPv6 Prefix Length:</source>
        <translation>IPv6 Prefix Length:</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>Http Port:</translation>
    </message>
    <message>
        <source>Security Verification</source>
        <translation>Security Verification</translation>
    </message>
    <message>
        <source>Modify Network parameters</source>
        <translation>Modify Network parameters</translation>
    </message>
    <message>
        <source>Batch Modify Network parameters</source>
        <translation>Batch Modify Network parameters</translation>
    </message>
    <message>
        <source>Please input IP Address.</source>
        <translation>Please input IP Address.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP Address not correct.</translation>
    </message>
    <message>
        <source>Subnet mask can not be empty.</source>
        <translation>Subnet mask can not be empty.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Subnet Mask not correct.</translation>
    </message>
    <message>
        <source>Gateway can not be empty</source>
        <translation>Gateway can not be empty</translation>
    </message>
    <message>
        <source>Gateway not correct.</source>
        <translation>Gateway not correct.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>Http port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>SDK Service Port ranges from 2000 to 65535.</source>
        <translation>SDK Service Port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>IPv6 Address not correct.</source>
        <translation>IPv6 Address not correct.</translation>
    </message>
    <message>
        <source>IPv6 gateway not correct.</source>
        <translation>IPv6 gateway not correct.</translation>
    </message>
    <message>
        <source>IPv6 prefix length ranges from 0 to 127.</source>
        <translation>IPv6 prefix length ranges from 0 to 127.</translation>
    </message>
</context>
<context>
    <name>DevicesInfoSavePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>File path:</translation>
    </message>
</context>
<context>
    <name>EmailSecurityTipDialog</name>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NEXT</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CLOSE</translation>
    </message>
</context>
<context>
    <name>QOrvantConnect</name>
    <message>
        <source>Verification Code</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
        <translation>6 to 12 letters or numbers, case sensitive. You are recommended to use a combination of no less than 8 letters or numbers.</translation>
    </message>
    <message>
        <source>Confirm Verification Code</source>
        <translation>Confirm Verification Code</translation>
    </message>
    <message>
        <source>The Calvex service will require internet access.Please read the </source>
        <translation>The Calvex service will require internet access. Please read the </translation>
    </message>
    <message>
        <source>The Orvant-connect service will require internet access.Please read the </source>
        <translation>The Orvant-connect service will require internet access. Please read the </translation>
    </message>
    <message>
        <source>"Terms of Service"</source>
        <translation>"Terms of Service"</translation>
    </message>
    <message>
        <source>and</source>
        <translation> and </translation>
    </message>
    <message>
        <source>"Privacy Policy"</source>
        <translation>"Privacy Policy"</translation>
    </message>
    <message>
        <source> before enabling the service.</source>
        <translation> before enabling the service.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>To enable Calvex service,you need to create a verification code or edit the default verification code.</source>
        <translation>To enable Calvex service, you need to create a verification code or edit the default verification code.</translation>
    </message>
    <message>
        <source>To enable Orvant-connect service,you need to create a verification code or edit the default verification code.</source>
        <translation>To enable Orvant-connect service, you need to create a verification code or edit the default verification code.</translation>
    </message>
    <message>
        <source>The Calvex service will require internet access.Please read the "Terms of Service" and "Privacy Policy" before enabling the service.</source>
        <translation>The Calvex service will require internet access. Please read the "Terms of Service" and "Privacy Policy" before enabling the service.</translation>
    </message>
    <message>
        <source>The Orvant-connect service will require internet access.Please read the "Terms of Service" and "Privacy Policy" before enabling the service.</source>
        <translation>The Orvant-connect service will require internet access. Please read the "Terms of Service" and "Privacy Policy" before enabling the service.</translation>
    </message>
    <message>
        <source>Please input the verification code.</source>
        <translation>Please input the verification code.</translation>
    </message>
    <message>
        <source>Please input the confirm verification code.</source>
        <translation>Please input the confirm verification code.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>Invalid verification code.</source>
        <translation>Invalid verification code.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>Security Mode:</translation>
    </message>
    <message>
        <source>The first step, please use the two-dimensional code or directly export the key application documents, contact and send to the software manufacturer to obtain the key;</source>
        <translation>The first step, please use the two-dimensional code or directly export the key application documents, contact and send to the software manufacturer to obtain the key;</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>Second step, import the key information from the manufacturer;</source>
        <translation>Second step, import the key information from the manufacturer;</translation>
    </message>
    <message>
        <source>ManualInput</source>
        <translation>ManualInput</translation>
    </message>
    <message>
        <source>AutoInput</source>
        <translation>AutoInput</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Reset IPC</source>
        <translation>Reset IPC</translation>
    </message>
    <message>
        <source>Import GUID File:</source>
        <translation>Import GUID File:</translation>
    </message>
    <message>
        <source>Security Question 1:</source>
        <translation>Security Question 1:</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>Answer 1:</translation>
    </message>
    <message>
        <source>Security Question 2:</source>
        <translation>Security Question 2:</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>Answer 2:</translation>
    </message>
    <message>
        <source>Security Question 3:</source>
        <translation>Security Question 3:</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>Answer 3:</translation>
    </message>
    <message>
        <source>1.  Export the QR code, and send it to</source>
        <translation>1.  Export the QR code, and send it to</translation>
    </message>
    <message>
        <source>as attachment.</source>
        <translation>as attachment.</translation>
    </message>
    <message>
        <source>2.  You will receive a verification code within 5 Min in</source>
        <translation>2.  You will receive a verification code within 5 Min in</translation>
    </message>
    <message>
        <source>your reserved e-mail : </source>
        <translation>your reserved e-mail : </translation>
    </message>
    <message>
        <source>after the request is sent. </source>
        <translation>after the request is sent. </translation>
    </message>
    <message>
        <source>3.  Enter verification code into the following text field.</source>
        <translation>3.  Enter verification code into the following text field.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Export XML</source>
        <translation>Export XML</translation>
    </message>
    <message>
        <source>No reserved e-mail address exists. You cannot use this way for verification.</source>
        <translation>No reserved e-mail address exists. You cannot use this way for verification.</translation>
    </message>
</context>
<context>
    <name>ResrotePasswordDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Reset Default Password</source>
        <translation>Reset Default Password</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>Security Code:</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sure</translation>
    </message>
</context>
<context>
    <name>UnbundQubboDialog</name>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Verification Code:</source>
        <translation>Verification Code:</translation>
    </message>
    <message>
        <source>Change One</source>
        <translation>Change One</translation>
    </message>
    <message>
        <source>Unbind Orvant-Connect Account</source>
        <translation>Unbind Orvant-Connect Account</translation>
    </message>
    <message>
        <source>Unbind Calvex Account</source>
        <translation>Unbind Calvex Account</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Verify code cannot be empty.</source>
        <translation>Verify code cannot be empty.</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Incorrect username or password.</translation>
    </message>
    <message>
        <source>Connect the device failed.</source>
        <translation>Connect the device failed.</translation>
    </message>
    <message>
        <source>The user is not administrator.</source>
        <translation>The user is not administrator.</translation>
    </message>
    <message>
        <source>Success.</source>
        <translation>Success.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Parameter error.</translation>
    </message>
    <message>
        <source>Verification code is invalid.</source>
        <translation>Verification code is invalid.</translation>
    </message>
    <message>
        <source>Verification code error.</source>
        <translation>Verification code error.</translation>
    </message>
    <message>
        <source>Server internal error.</source>
        <translation>Server internal error.</translation>
    </message>
    <message>
        <source>Device unbind with IP exceeds limit.</source>
        <translation>Device unbind with IP exceeds limit.</translation>
    </message>
    <message>
        <source>The device unbinds the external network IP does not match.</source>
        <translation>The device unbinds the external network IP does not match.</translation>
    </message>
    <message>
        <source>The device unbinding parameters do not match.</source>
        <translation>The device unbinding parameters do not match.</translation>
    </message>
    <message>
        <source>Unbundling of equipment cannot cross areas.</source>
        <translation>Unbundling of equipment cannot cross areas.</translation>
    </message>
    <message>
        <source>The device is not online.</source>
        <translation>The device is not online.</translation>
    </message>
    <message>
        <source>The device is not bound.</source>
        <translation>The device is not bound.</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>Failed.</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>The connection to the remote server timed out.</translation>
    </message>
    <message>
        <source>Error code: %1
Connect network error.</source>
        <translation>Error code: %1
Connect network error.</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot accept.</source>
        <translation>The user name contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot accept.</source>
        <translation>The password contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>Not loaded.</source>
        <translation>Not loaded.</translation>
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
<context>
    <name>VessaTool::DeviceDisplayPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Total number of online devices:</source>
        <translation>Total number of online devices:</translation>
    </message>
    <message>
        <source>Unbund</source>
        <translation>Unbund</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>VessaTool::DeviceInfoModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation>IPv4 Address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Enhanced SDK Service Port</source>
        <translation>Enhanced SDK Service Port</translation>
    </message>
    <message>
        <source>Soft Vision</source>
        <translation>Soft Vision</translation>
    </message>
    <message>
        <source>IPv4 GateWay</source>
        <translation>IPv4 GateWay</translation>
    </message>
    <message>
        <source>HttpPort</source>
        <translation>HttpPort</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>IPv4 Mask</source>
        <translation>IPv4 Mask</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Channel NO</translation>
    </message>
    <message>
        <source>DSP Vision</source>
        <translation>DSP Vision</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6 Address</translation>
    </message>
    <message>
        <source>IPv6 GateWay</source>
        <translation>IPv6 GateWay</translation>
    </message>
    <message>
        <source>IPv6 Prefix Length</source>
        <translation>IPv6 Prefix Length</translation>
    </message>
    <message>
        <source>Is Support IPv6</source>
        <translation>Is Support IPv6</translation>
    </message>
    <message>
        <source>Is Support Mod IPv6</source>
        <translation>Is Support Mod IPv6</translation>
    </message>
    <message>
        <source>Is Support DHCP</source>
        <translation>Is Support DHCP</translation>
    </message>
    <message>
        <source>IPv4 DHCP</source>
        <translation>IPv4 DHCP</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Activated</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>Not activated</translation>
    </message>
    <message>
        <source>Support Calvex</source>
        <translation>Support Calvex</translation>
    </message>
    <message>
        <source>Support Orvant-Connect</source>
        <translation>Support Orvant-Connect</translation>
    </message>
    <message>
        <source>Calvex Status</source>
        <translation>Calvex Status</translation>
    </message>
    <message>
        <source>Orvant-Connect Status</source>
        <translation>Orvant-Connect Status</translation>
    </message>
</context>
<context>
    <name>VessaTool::DevicesInfoSavePage</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Please input file name.</source>
        <translation>Please input file name.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Please input file path.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Saving failed.</translation>
    </message>
    <message>
        <source>The file name has been used, please change it</source>
        <translation>The file name has been used, please change it</translation>
    </message>
    <message>
        <source>Saving succeed.</source>
        <translation>Saving succeed.</translation>
    </message>
    <message>
        <source>Support Calvex</source>
        <translation>Support Calvex</translation>
    </message>
    <message>
        <source>Calvex Status</source>
        <translation>Calvex Status</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Device Serial Number</source>
        <translation>Device Serial Number</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>VessaTool::EmailSecurityTipDialog</name>
    <message>
        <source>To reset the password by Reserved Email, you should provide your email address and the requesting information to Orvantis. Please click on the link and read our &lt;Privacy Policy&gt; carefully , you will be deemed to have been fully accepted it by clicking Next. If you have any questions, please close this page and choose other types.</source>
        <translation>To reset the password by Reserved Email, you should provide your email address and the requesting information to Orvantis. Please click on the link and read our &lt;Privacy Policy&gt; carefully , you will be deemed to have been fully accepted it by clicking Next. If you have any questions, please close this page and choose other types.</translation>
    </message>
    <message>
        <source>%1/en/Auxiliary-column/Privacy-Policy</source>
        <translation>%1/en/Auxiliary-column/Privacy-Policy</translation>
    </message>
</context>
<context>
    <name>VessaTool::ExcelManager</name>
    <message>
        <source>Support Calvex</source>
        <translation>Support Calvex</translation>
    </message>
    <message>
        <source>Calvex Status</source>
        <translation>Calvex Status</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Device Serial Number</source>
        <translation>Device Serial Number</translation>
    </message>
</context>
<context>
    <name>VessaTool::GuidAndQustionDialog</name>
    <message>
        <source>guid</source>
        <translation>guid</translation>
    </message>
    <message>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <source>email</source>
        <translation>email</translation>
    </message>
    <message>
        <source>Export Guid File/Set Question/Email</source>
        <translation>Export Guid File/Set Question/Email</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>File path cannot be empty.</translation>
    </message>
    <message>
        <source>Not Suport</source>
        <translation>Not Suport</translation>
    </message>
    <message>
        <source>Get GUID file failed.</source>
        <translation>Get GUID file failed.</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export Failed</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>Export completed.</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Export completed</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Answer cannot be empty.</source>
        <translation>Answer cannot be empty.</translation>
    </message>
    <message>
        <source>The answer contains characters the device cannot accept.</source>
        <translation>The answer contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The security questions cannot be same.</source>
        <translation>The security questions cannot be same.</translation>
    </message>
    <message>
        <source>Set security questions failed.</source>
        <translation>Set security questions failed.</translation>
    </message>
    <message>
        <source>Set security questions successed.</source>
        <translation>Set security questions successed.</translation>
    </message>
    <message>
        <source>Set security questions failed on %1 of %2 devices: %3</source>
        <translation>Set security questions failed on %1 of %2 devices: %3</translation>
    </message>
    <message>
        <source>The Email cannot be empty.</source>
        <translation>The Email cannot be empty.</translation>
    </message>
    <message>
        <source>The Email contains characters the device cannot accept.</source>
        <translation>The Email contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The Email is too long for the device.</source>
        <translation>The Email is too long for the device.</translation>
    </message>
    <message>
        <source>Set reserved email failed.</source>
        <translation>Set reserved email failed.</translation>
    </message>
    <message>
        <source>successed.</source>
        <translation>successed.</translation>
    </message>
    <message>
        <source>Set reserved email successed.</source>
        <translation>Set reserved email successed.</translation>
    </message>
    <message>
        <source>failed.</source>
        <translation>failed.</translation>
    </message>
    <message>
        <source>You father's name.</source>
        <translation>You father's name.</translation>
    </message>
    <message>
        <source>You mother's name.</source>
        <translation>You mother's name.</translation>
    </message>
    <message>
        <source>Your senior class teacher's name.</source>
        <translation>Your senior class teacher's name.</translation>
    </message>
    <message>
        <source>You junior class teacher's name.</source>
        <translation>You junior class teacher's name.</translation>
    </message>
    <message>
        <source>The name of the roommate you most familiar with.</source>
        <translation>The name of the roommate you most familiar with.</translation>
    </message>
    <message>
        <source>Who influences your most.</source>
        <translation>Who influences your most.</translation>
    </message>
    <message>
        <source>Your favorite celebrity.</source>
        <translation>Your favorite celebrity.</translation>
    </message>
    <message>
        <source>Your favorite automobile brand.</source>
        <translation>Your favorite automobile brand.</translation>
    </message>
    <message>
        <source>Your favorite game.</source>
        <translation>Your favorite game.</translation>
    </message>
    <message>
        <source>Your favorite book.</source>
        <translation>Your favorite book.</translation>
    </message>
    <message>
        <source>Your favorite color.</source>
        <translation>Your favorite color.</translation>
    </message>
    <message>
        <source>Your favorite movie.</source>
        <translation>Your favorite movie.</translation>
    </message>
    <message>
        <source>Your favorite flower.</source>
        <translation>Your favorite flower.</translation>
    </message>
    <message>
        <source>The brand of your first mobile phone.</source>
        <translation>The brand of your first mobile phone.</translation>
    </message>
    <message>
        <source>The destination of your first flight.</source>
        <translation>The destination of your first flight.</translation>
    </message>
</context>
<context>
    <name>VessaTool::ResetPasswordDialog</name>
    <message>
        <source>Reset Password</source>
        <translation>Reset Password</translation>
    </message>
    <message>
        <source>Key authentication</source>
        <translation>Key authentication</translation>
    </message>
    <message>
        <source>guid</source>
        <translation>guid</translation>
    </message>
    <message>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <source>Get questions failed.</source>
        <translation>Get questions failed.</translation>
    </message>
    <message>
        <source>Please set questions first.</source>
        <translation>Please set questions first.</translation>
    </message>
    <message>
        <source>Get key error.</source>
        <translation>Get key error.</translation>
    </message>
    <message>
        <source>Create device key file error.</source>
        <translation>Create device key file error.</translation>
    </message>
    <message>
        <source>Exported.</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>Generate QR code error.</source>
        <translation>Generate QR code error.</translation>
    </message>
    <message>
        <source>Please input the secret key.</source>
        <translation>Please input the secret key.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Open file failed.</translation>
    </message>
    <message>
        <source>The secret key is too long for the device.</source>
        <translation>The secret key is too long for the device.</translation>
    </message>
    <message>
        <source>Please import file.</source>
        <translation>Please import file.</translation>
    </message>
    <message>
        <source>You father's name.</source>
        <translation>You father's name.</translation>
    </message>
    <message>
        <source>You mother's name.</source>
        <translation>You mother's name.</translation>
    </message>
    <message>
        <source>Your senior class teacher's name.</source>
        <translation>Your senior class teacher's name.</translation>
    </message>
    <message>
        <source>You junior class teacher's name.</source>
        <translation>You junior class teacher's name.</translation>
    </message>
    <message>
        <source>The name of the roommate you most familiar with.</source>
        <translation>The name of the roommate you most familiar with.</translation>
    </message>
    <message>
        <source>Who influences your most.</source>
        <translation>Who influences your most.</translation>
    </message>
    <message>
        <source>Your favorite celebrity.</source>
        <translation>Your favorite celebrity.</translation>
    </message>
    <message>
        <source>Your favorite automobile brand.</source>
        <translation>Your favorite automobile brand.</translation>
    </message>
    <message>
        <source>Your favorite game.</source>
        <translation>Your favorite game.</translation>
    </message>
    <message>
        <source>Your favorite book.</source>
        <translation>Your favorite book.</translation>
    </message>
    <message>
        <source>Your favorite color.</source>
        <translation>Your favorite color.</translation>
    </message>
    <message>
        <source>Your favorite movie.</source>
        <translation>Your favorite movie.</translation>
    </message>
    <message>
        <source>Your favorite flower.</source>
        <translation>Your favorite flower.</translation>
    </message>
    <message>
        <source>The brand of your first mobile phone.</source>
        <translation>The brand of your first mobile phone.</translation>
    </message>
    <message>
        <source>The destination of your first flight.</source>
        <translation>The destination of your first flight.</translation>
    </message>
    <message>
        <source>Answer cannot be empty.</source>
        <translation>Answer cannot be empty.</translation>
    </message>
    <message>
        <source>The answer is too long for the device.</source>
        <translation>The answer is too long for the device.</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>The password can not be empty.</source>
        <translation>The password can not be empty.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>The password can not contain userName.</source>
        <translation>The password can not contain userName.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</source>
        <translation>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</translation>
    </message>
    <message>
        <source>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (!"#$%&amp;'()*+,-./:;&lt;=&gt;?@[]^_`{|}~ and space.</source>
        <translation>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (!"#$%&amp;'()*+,-./:;&lt;=&gt;?@[]^_`{|}~ and space.</translation>
    </message>
    <message>
        <source>The password is too long for the device.</source>
        <translation>The password is too long for the device.</translation>
    </message>
    <message>
        <source>Reset password Succeed.</source>
        <translation>Reset password Succeed.</translation>
    </message>
    <message>
        <source>Reset password failed,device deny.</source>
        <translation>Reset password failed,device deny.</translation>
    </message>
    <message>
        <source>Reset password failed,time out.</source>
        <translation>Reset password failed,time out.</translation>
    </message>
    <message>
        <source>Reset password failed,device locked.</source>
        <translation>Reset password failed,device locked.</translation>
    </message>
    <message>
        <source>Reset password failed,device locked,lock time:%1minutes</source>
        <translation>Reset password failed,device locked,lock time:%1minutes</translation>
    </message>
    <message>
        <source>Reset password failed,invalid guid, retry times:%1</source>
        <translation>Reset password failed,invalid guid, retry times:%1</translation>
    </message>
    <message>
        <source>Reset password failed,answer error,retry times:%1</source>
        <translation>Reset password failed,answer error,retry times:%1</translation>
    </message>
    <message>
        <source>Reset password failed,invalid verification code, retry times:%1</source>
        <translation>Reset password failed,invalid verification code, retry times:%1</translation>
    </message>
    <message>
        <source>Reset password failed,error id:%1</source>
        <translation>Reset password failed,error id:%1</translation>
    </message>
    <message>
        <source>email</source>
        <translation>email</translation>
    </message>
    <message>
        <source>Save QR code error.</source>
        <translation>Save QR code error.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>The email code can not be empty.</source>
        <translation>The email code can not be empty.</translation>
    </message>
    <message>
        <source>The email code is too long for the device.</source>
        <translation>The email code is too long for the device.</translation>
    </message>
    <message>
        <source>The secret key contains characters the device cannot accept.</source>
        <translation>The secret key contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The email code contains characters the device cannot accept.</source>
        <translation>The email code contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The password can not begin or end with a space.</source>
        <translation>The password can not begin or end with a space.</translation>
    </message>
</context>
<context>
    <name>VessaTool::RestorePasswordDialog</name>
    <message>
        <source>Reset Default Password</source>
        <translation>Reset Default Password</translation>
    </message>
    <message>
        <source>Please input security code.</source>
        <translation>Please input security code.</translation>
    </message>
    <message>
        <source>The security code holds characters the device cannot take.</source>
        <translation>The security code holds characters the device cannot take.</translation>
    </message>
    <message>
        <source>Restore password failed.</source>
        <translation>Restore password failed.</translation>
    </message>
    <message>
        <source>Restore password succeed.</source>
        <translation>Restore password succeed.</translation>
    </message>
</context>
<context>
    <name>VessaTool::VessaToolMainPage</name>
    <message>
        <source>VESSA Tool</source>
        <translation>VESSA Tool</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Initialization failed.</source>
        <translation>Initialization failed.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Exit the VESSA software?</source>
        <translation>Exit the VESSA software?</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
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
        <translation>Display resolution less than 1024*768, are you sure to start the program?</translation>
    </message>
</context>
<context>
    <name>kelui::TimeUnitButton</name>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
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
