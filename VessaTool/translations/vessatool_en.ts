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
        <translation>V3.0.0.50 build </translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>User Help</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>No user manual was found.</translation>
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
        <translation>Reserved Email:</translation>
    </message>
    <message>
        <source>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</source>
        <translation>Used for resetting the password: send the QR code to the server, and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</translation>
    </message>
</context>
<context>
    <name>DeviceActivePage</name>
    <message>
        <source>Device active</source>
        <translation>Activate Device</translation>
    </message>
    <message>
        <source>Batch devices active</source>
        <translation>Batch Activate Devices</translation>
    </message>
    <message>
        <source>Device not activated</source>
        <translation>Device not activated</translation>
    </message>
    <message>
        <source>The network parameters can be modified after the device is activated</source>
        <translation>Network parameters can be changed after activation.</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>Activate Now</translation>
    </message>
    <message>
        <source>Batch devices network parameters</source>
        <translation>Batch Modify Network Parameters</translation>
    </message>
    <message>
        <source>Sorry,the devices you have chosen has not activated devices</source>
        <translation>Sorry, some of the selected devices are not activated.</translation>
    </message>
    <message>
        <source>Note: please activate</source>
        <translation>Note: please activate </translation>
    </message>
    <message>
        <source>the device</source>
        <translation>these devices</translation>
    </message>
    <message>
        <source>to perform other operations</source>
        <translation> first to perform other operations.</translation>
    </message>
    <message>
        <source>please choose devices have the same port and password to operate</source>
        <translation>Please choose devices that have the same port and password.</translation>
    </message>
</context>
<context>
    <name>DeviceModifyPage</name>
    <message>
        <source>Error%1:device deny</source>
        <translation>Error %1: the device refused.</translation>
    </message>
    <message>
        <source>Device deny.</source>
        <translation>The device refused.</translation>
    </message>
    <message>
        <source>Error%1:time out</source>
        <translation>Error %1: timed out.</translation>
    </message>
    <message>
        <source>Time out.</source>
        <translation>Timed out.</translation>
    </message>
    <message>
        <source>Locked,lock time:%1minutes</source>
        <translation>Locked for %1 min.</translation>
    </message>
    <message>
        <source>Locked.</source>
        <translation>Locked.</translation>
    </message>
    <message>
        <source>Error password, retry times:%1</source>
        <translation>Wrong password. Attempts left: %1</translation>
    </message>
    <message>
        <source>Error%1:others</source>
        <translation>Error %1: other error.</translation>
    </message>
    <message>
        <source>Enable Calvex service</source>
        <translation>Enable Calvex</translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation>Enable Orvant-Connect</translation>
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
        <translation>North America</translation>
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
        <translation>Please select a device.</translation>
    </message>
    <message>
        <source>Sorry, please enter the administrator password.</source>
        <translation>Please enter the admin password.</translation>
    </message>
    <message>
        <source>The password is too long for the device.</source>
        <translation>The password is too long for the device.</translation>
    </message>
    <message>
        <source>The password can not be empty.</source>
        <translation>The password cannot be empty.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>The password must have 8 to 16 characters, with at least two of these kinds: digits, lowercase letters, uppercase letters and special characters.</translation>
    </message>
    <message>
        <source>The password can not contain userName.</source>
        <translation>The password cannot contain the user name.</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Please select a device.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>Modify network parameters succeed.</source>
        <translation>Network parameters modified.</translation>
    </message>
    <message>
        <source>Setting network parameters succeeded.</source>
        <translation>Network parameters modified. </translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Succeeded.</translation>
    </message>
    <message>
        <source>Orvant-Connect service enabled.</source>
        <translation>Orvant-Connect service enabled.</translation>
    </message>
    <message>
        <source>Enabling Orvant-Connect service Failed.</source>
        <translation>Enabling the Orvant-Connect service failed.</translation>
    </message>
    <message>
        <source>Orvant-Connect service disabled.</source>
        <translation>Orvant-Connect service disabled.</translation>
    </message>
    <message>
        <source>Disabling Orvant-Connect service Failed.</source>
        <translation>Disabling the Orvant-Connect service failed.</translation>
    </message>
    <message>
        <source>Calvex service enabled.</source>
        <translation>Calvex service enabled.</translation>
    </message>
    <message>
        <source>Enabling Calvex service Failed.</source>
        <translation>Enabling the Calvex service failed.</translation>
    </message>
    <message>
        <source>Calvex service disabled.</source>
        <translation>Calvex service disabled.</translation>
    </message>
    <message>
        <source>Disabling Calvex service Failed.</source>
        <translation>Disabling the Calvex service failed.</translation>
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
        <translation>Set IPC channel password</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi enhancement</translation>
    </message>
    <message>
        <source>Area/Country:</source>
        <translation>Country/Region:</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>set wifi sid</source>
        <translation>Set Wi-Fi Network</translation>
    </message>
    <message>
        <source>ssid:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>cofigure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>check</source>
        <translation>Check</translation>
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
        <translation>Forgot Password</translation>
    </message>
    <message>
        <source>Error%1:Device deny.</source>
        <translation>Error %1: the device refused.</translation>
    </message>
    <message>
        <source>Error%1:reactive</source>
        <translation>Error %1: the device is already activated.</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot accept.</source>
        <translation>The password contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>Activate Succeed.</source>
        <translation>Activated.</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Orvant-connect Succeed.</source>
        <translation>Activated. Orvant-Connect enabled.</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Calvex Succeed.</source>
        <translation>Activated. Calvex enabled.</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Orvant-connect failed.</source>
        <translation>Activated. Enabling Orvant-Connect failed.</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Calvex failed.</source>
        <translation>Activated. Enabling Calvex failed.</translation>
    </message>
    <message>
        <source>Part Succeed</source>
        <translation>Partly succeeded.</translation>
    </message>
    <message>
        <source>Set error:device does not support channel default password.</source>
        <translation>Not set: the device does not support a channel default password.</translation>
    </message>
    <message>
        <source>Batch activate devices</source>
        <translation>Devices:</translation>
    </message>
    <message>
        <source>Activate fail numbers</source>
        <translation>Activations Failed:</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Not Exported</source>
        <translation>Not exported.</translation>
    </message>
    <message>
        <source>Not Suport</source>
        <translation>Not supported.</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Not set.</translation>
    </message>
    <message>
        <source>Set wifi enhancement failed.</source>
        <translation>Turning on Wi-Fi enhancement failed.</translation>
    </message>
    <message>
        <source>Set wifi enhancement succeed.</source>
        <translation>Wi-Fi enhancement turned on.</translation>
    </message>
    <message>
        <source>Close wifi enhancement failed.</source>
        <translation>Turning off Wi-Fi enhancement failed.</translation>
    </message>
    <message>
        <source>Close wifi enhancement succeed.</source>
        <translation>Wi-Fi enhancement turned off.</translation>
    </message>
    <message>
        <source>Set wifi region failed.</source>
        <translation>Setting the Wi-Fi region failed.</translation>
    </message>
    <message>
        <source>Set wifi region succeed.</source>
        <translation>Wi-Fi region set.</translation>
    </message>
    <message>
        <source>Error%1:parameter error.</source>
        <translation>Error %1: wrong parameters.</translation>
    </message>
    <message>
        <source>Error%1:send data failed.</source>
        <translation>Error %1: sending the data failed.</translation>
    </message>
    <message>
        <source>Error%1:device deny.</source>
        <translation>Error %1: the device refused.</translation>
    </message>
    <message>
        <source>Error%1:time out.</source>
        <translation>Error %1: timed out.</translation>
    </message>
    <message>
        <source>Error%1:Incorrect password.</source>
        <translation>Error %1: wrong password.</translation>
    </message>
    <message>
        <source>Error%1:Incorrect verification code.</source>
        <translation>Error %1: wrong verification code.</translation>
    </message>
    <message>
        <source>Error%1:other.</source>
        <translation>Error %1: other error.</translation>
    </message>
    <message>
        <source>The ssid can not be empty.</source>
        <translation>The SSID cannot be empty.</translation>
    </message>
    <message>
        <source>The WiFi password can not be empty.</source>
        <translation>The Wi-Fi password cannot be empty.</translation>
    </message>
    <message>
        <source>Valid password range [8-64].</source>
        <translation>The password must have 8 to 64 characters.</translation>
    </message>
    <message>
        <source>The WiFi password contains characters the device cannot accept.</source>
        <translation>The Wi-Fi password contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The ssid contains characters the device cannot accept.</source>
        <translation>The SSID contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>Not Support.</source>
        <translation>Not supported.</translation>
    </message>
    <message>
        <source>Check Failed.</source>
        <translation>Check failed. </translation>
    </message>
</context>
<context>
    <name>DeviceModifyResultPage</name>
    <message>
        <source>Devices Number:</source>
        <translation>Devices:</translation>
    </message>
    <message>
        <source>Failed Number:</source>
        <translation>Failed:</translation>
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
        <translation>Enable Orvant-Connect</translation>
    </message>
    <message>
        <source>Wifi Set</source>
        <translation>Set Wi-Fi</translation>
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
        <translation>Results</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>On</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Off</translation>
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
        <translation>Enable Calvex</translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation>Enable Orvant-Connect</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>Enable DHCP</translation>
    </message>
    <message>
        <source>StartIp:</source>
        <translation>Start IP:</translation>
    </message>
    <message>
        <source>Please set the start Ip address,then add one</source>
        <translation>Devices get consecutive addresses from the start IP.</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IPv4 Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Service Port:</source>
        <translation>Enhanced SDK Service Port:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>IPv4 Subnet Mask:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>IPv4 Gateway:</translation>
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
        <translation>HTTP Port:</translation>
    </message>
    <message>
        <source>Security Verification</source>
        <translation>Security Verification</translation>
    </message>
    <message>
        <source>Modify Network parameters</source>
        <translation>Modify Network Parameters</translation>
    </message>
    <message>
        <source>Batch Modify Network parameters</source>
        <translation>Batch Modify Network Parameters</translation>
    </message>
    <message>
        <source>Please input IP Address.</source>
        <translation>Please enter the IPv4 address.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>The IPv4 address is not valid.</translation>
    </message>
    <message>
        <source>Subnet mask can not be empty.</source>
        <translation>The IPv4 subnet mask cannot be empty.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>The IPv4 subnet mask is not valid.</translation>
    </message>
    <message>
        <source>Gateway can not be empty</source>
        <translation>The IPv4 gateway cannot be empty.</translation>
    </message>
    <message>
        <source>Gateway not correct.</source>
        <translation>The IPv4 gateway is not valid.</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>The device port must be between 2000 and 65535.</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>The HTTP port must be between 1 and 65535.</translation>
    </message>
    <message>
        <source>SDK Service Port ranges from 2000 to 65535.</source>
        <translation>The enhanced SDK service port must be between 2000 and 65535.</translation>
    </message>
    <message>
        <source>IPv6 Address not correct.</source>
        <translation>The IPv6 address is not valid.</translation>
    </message>
    <message>
        <source>IPv6 gateway not correct.</source>
        <translation>The IPv6 gateway is not valid.</translation>
    </message>
    <message>
        <source>IPv6 prefix length ranges from 0 to 127.</source>
        <translation>The IPv6 prefix length must be between 0 and 127.</translation>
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
        <translation>File Name:</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>File Path:</translation>
    </message>
</context>
<context>
    <name>EmailSecurityTipDialog</name>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QOrvantConnect</name>
    <message>
        <source>Verification Code</source>
        <translation>Verification Code:</translation>
    </message>
    <message>
        <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
        <translation>The code must have 6 to 12 letters or digits and is case-sensitive; at least 8 letters and digits together are recommended.</translation>
    </message>
    <message>
        <source>Confirm Verification Code</source>
        <translation>Confirm Verification Code:</translation>
    </message>
    <message>
        <source>The Calvex service will require internet access.Please read the </source>
        <translation>The Calvex service requires internet access. Please read the </translation>
    </message>
    <message>
        <source>The Orvant-connect service will require internet access.Please read the </source>
        <translation>The Orvant-Connect service requires internet access. Please read the </translation>
    </message>
    <message>
        <source>&quot;Terms of Service&quot;</source>
        <translation>&quot;Terms of Service&quot;</translation>
    </message>
    <message>
        <source>and</source>
        <translation> and </translation>
    </message>
    <message>
        <source>&quot;Privacy Policy&quot;</source>
        <translation>&quot;Privacy Policy&quot;</translation>
    </message>
    <message>
        <source> before enabling the service.</source>
        <translation> before enabling the service.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Verification Code</translation>
    </message>
    <message>
        <source>To enable Calvex service,you need to create a verification code or edit the default verification code.</source>
        <translation>To enable the Calvex service, create a verification code or edit the default one.</translation>
    </message>
    <message>
        <source>To enable Orvant-connect service,you need to create a verification code or edit the default verification code.</source>
        <translation>To enable the Orvant-Connect service, create a verification code or edit the default one.</translation>
    </message>
    <message>
        <source>The Calvex service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>The Calvex service requires internet access. Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</translation>
    </message>
    <message>
        <source>The Orvant-connect service will require internet access.Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</source>
        <translation>The Orvant-Connect service requires internet access. Please read the &quot;Terms of Service&quot; and &quot;Privacy Policy&quot; before enabling the service.</translation>
    </message>
    <message>
        <source>Please input the verification code.</source>
        <translation>Please enter the verification code.</translation>
    </message>
    <message>
        <source>Please input the confirm verification code.</source>
        <translation>Please confirm the verification code.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The verification codes do not match.</translation>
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
        <translation>Step 1: export the device&apos;s key as a file or show it as a QR code, and send it to the manufacturer to obtain the key information.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR Code</translation>
    </message>
    <message>
        <source>Second step, import the key information from the manufacturer;</source>
        <translation>Step 2: enter the manufacturer&apos;s key information.</translation>
    </message>
    <message>
        <source>ManualInput</source>
        <translation>Enter key</translation>
    </message>
    <message>
        <source>AutoInput</source>
        <translation>Import file</translation>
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
        <translation>Reset IPC passwords too</translation>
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
        <translation>1. Export the QR code and send it to</translation>
    </message>
    <message>
        <source>as attachment.</source>
        <translation> as an attachment.</translation>
    </message>
    <message>
        <source>2.  You will receive a verification code within 5 Min in</source>
        <translation>2. You will receive a verification code at your</translation>
    </message>
    <message>
        <source>your reserved e-mail : </source>
        <translation>reserved email: </translation>
    </message>
    <message>
        <source>after the request is sent. </source>
        <translation>within 5 minutes after the request is sent.</translation>
    </message>
    <message>
        <source>3.  Enter verification code into the following text field.</source>
        <translation>3. Enter the verification code in the field below.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Verification Code:</translation>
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
        <translation>No reserved email address is set: this way cannot be used.</translation>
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
        <translation>Restore Default Password</translation>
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
        <translation>Are you sure?</translation>
    </message>
</context>
<context>
    <name>UnbundQubboDialog</name>
    <message>
        <source>User name:</source>
        <translation>User Name:</translation>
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
        <translation>New Code</translation>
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
        <translation>The user name cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>The password cannot be empty.</translation>
    </message>
    <message>
        <source>Verify code cannot be empty.</source>
        <translation>The verification code cannot be empty.</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>Wrong user name or password.</translation>
    </message>
    <message>
        <source>Connect the device failed.</source>
        <translation>Connecting to the device failed.</translation>
    </message>
    <message>
        <source>The user is not administrator.</source>
        <translation>The user is not an administrator.</translation>
    </message>
    <message>
        <source>Success.</source>
        <translation>Success.</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>Wrong parameters.</translation>
    </message>
    <message>
        <source>Verification code is invalid.</source>
        <translation>The verification code has expired.</translation>
    </message>
    <message>
        <source>Verification code error.</source>
        <translation>Wrong verification code.</translation>
    </message>
    <message>
        <source>Server internal error.</source>
        <translation>Internal server error.</translation>
    </message>
    <message>
        <source>Device unbind with IP exceeds limit.</source>
        <translation>This IP address has unbound too many devices.</translation>
    </message>
    <message>
        <source>The device unbinds the external network IP does not match.</source>
        <translation>The device&apos;s external IP address does not match.</translation>
    </message>
    <message>
        <source>The device unbinding parameters do not match.</source>
        <translation>The unbinding parameters do not match.</translation>
    </message>
    <message>
        <source>Unbundling of equipment cannot cross areas.</source>
        <translation>A device cannot be unbound across regions.</translation>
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
Network connection error.</translation>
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
        <translation>Wrong parameters.</translation>
    </message>
    <message>
        <source>Sending the data failed.</source>
        <translation>Sending the data failed.</translation>
    </message>
    <message>
        <source>Device rejected.</source>
        <translation>The device refused.</translation>
    </message>
    <message>
        <source>Time out.</source>
        <translation>Timed out.</translation>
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
        <translation>The device is locked.</translation>
    </message>
    <message>
        <source>The encrypted string is required.</source>
        <translation>The encrypted string is required.</translation>
    </message>
    <message>
        <source>The exported file is expired.</source>
        <translation>The exported file has expired.</translation>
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
        <translation>Wrong answer.</translation>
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
        <translation>Error %1: other error.</translation>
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
        <translation>Unbind</translation>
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
        <translation>Activation</translation>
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
        <translation>Software Version</translation>
    </message>
    <message>
        <source>IPv4 GateWay</source>
        <translation>IPv4 Gateway</translation>
    </message>
    <message>
        <source>HttpPort</source>
        <translation>HTTP Port</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>IPv4 Mask</source>
        <translation>IPv4 Subnet Mask</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>DSP Vision</source>
        <translation>DSP Version</translation>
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
        <translation>IPv6 Gateway</translation>
    </message>
    <message>
        <source>IPv6 Prefix Length</source>
        <translation>IPv6 Prefix Length</translation>
    </message>
    <message>
        <source>Is Support IPv6</source>
        <translation>Supports IPv6</translation>
    </message>
    <message>
        <source>Is Support Mod IPv6</source>
        <translation>IPv6 Modifiable</translation>
    </message>
    <message>
        <source>Is Support DHCP</source>
        <translation>Supports DHCP</translation>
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
        <translation>On</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Off</translation>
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
        <translation>Supports Calvex</translation>
    </message>
    <message>
        <source>Support Orvant-Connect</source>
        <translation>Supports Orvant-Connect</translation>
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
        <translation>Please enter a file name.</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>Please enter a folder.</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>Saving failed.</translation>
    </message>
    <message>
        <source>The file name has been used, please change it</source>
        <translation>The file name is taken; please choose another.</translation>
    </message>
    <message>
        <source>Saving succeed.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>Device Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Exporting the devices...</source>
        <translation>Exporting the devices...</translation>
    </message>
</context>
<context>
    <name>VessaTool::EmailSecurityTipDialog</name>
    <message>
        <source>To reset the password by Reserved Email, you should provide your email address and the requesting information to Orvantis. Please click on the link and read our &lt;Privacy Policy&gt; carefully , you will be deemed to have been fully accepted it by clicking Next. If you have any questions, please close this page and choose other types.</source>
        <translation>Resetting the password by reserved email sends your email address and the request information to Orvantis. Please click the link and read our Privacy Policy carefully: clicking Next accepts it in full. If you have any questions, please close this page and choose another way.</translation>
    </message>
    <message>
        <source>%1/en/Auxiliary-column/Privacy-Policy</source>
        <translation>%1/en/Auxiliary-column/Privacy-Policy</translation>
    </message>
</context>
<context>
    <name>VessaTool::ExcelManager</name>
    <message>
        <source>Device Serial Number</source>
        <translation>Serial Number</translation>
    </message>
</context>
<context>
    <name>VessaTool::GuidAndQustionDialog</name>
    <message>
        <source>guid</source>
        <translation>GUID File</translation>
    </message>
    <message>
        <source>question</source>
        <translation>Security Questions</translation>
    </message>
    <message>
        <source>email</source>
        <translation>Reserved Email</translation>
    </message>
    <message>
        <source>Export Guid File/Set Question/Email</source>
        <translation>Export GUID File / Set Security Questions / Reserved Email</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>The folder cannot be empty.</translation>
    </message>
    <message>
        <source>Not Suport</source>
        <translation>Not supported.</translation>
    </message>
    <message>
        <source>Get GUID file failed.</source>
        <translation>Getting the GUID file failed</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>Export completed.</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>Export completed.</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <source>Answer cannot be empty.</source>
        <translation>The answer cannot be empty.</translation>
    </message>
    <message>
        <source>The answer contains characters the device cannot accept.</source>
        <translation>The answer contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The security questions cannot be same.</source>
        <translation>The security questions must differ.</translation>
    </message>
    <message>
        <source>Set security questions failed.</source>
        <translation>Setting the security questions failed.</translation>
    </message>
    <message>
        <source>Set security questions successed.</source>
        <translation>Security questions set.</translation>
    </message>
    <message>
        <source>Set security questions failed on %1 of %2 devices: %3</source>
        <translation>Setting the security questions failed on %1 of %2 devices: %3</translation>
    </message>
    <message>
        <source>The Email cannot be empty.</source>
        <translation>The email address cannot be empty.</translation>
    </message>
    <message>
        <source>The Email contains characters the device cannot accept.</source>
        <translation>The email address contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The Email is too long for the device.</source>
        <translation>The email address is too long for the device.</translation>
    </message>
    <message>
        <source>Set reserved email failed.</source>
        <translation>Setting the reserved email failed.</translation>
    </message>
    <message>
        <source>successed.</source>
        <translation>Succeeded.</translation>
    </message>
    <message>
        <source>Set reserved email successed.</source>
        <translation>Reserved email set.</translation>
    </message>
    <message>
        <source>failed.</source>
        <translation>Failed, error </translation>
    </message>
    <message>
        <source>You father&apos;s name.</source>
        <translation>Your father&apos;s name.</translation>
    </message>
    <message>
        <source>You mother&apos;s name.</source>
        <translation>Your mother&apos;s name.</translation>
    </message>
    <message>
        <source>Your senior class teacher&apos;s name.</source>
        <translation>Your high school class teacher&apos;s name.</translation>
    </message>
    <message>
        <source>You junior class teacher&apos;s name.</source>
        <translation>Your middle school class teacher&apos;s name.</translation>
    </message>
    <message>
        <source>The name of the roommate you most familiar with.</source>
        <translation>Your closest roommate&apos;s name.</translation>
    </message>
    <message>
        <source>Who influences your most.</source>
        <translation>The person who influenced you most.</translation>
    </message>
    <message>
        <source>Your favorite celebrity.</source>
        <translation>Your favorite celebrity.</translation>
    </message>
    <message>
        <source>Your favorite automobile brand.</source>
        <translation>Your favorite car brand.</translation>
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
        <source>(%1)</source>
        <translation> (error %1).</translation>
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
        <translation>Key Authentication</translation>
    </message>
    <message>
        <source>guid</source>
        <translation>GUID File</translation>
    </message>
    <message>
        <source>question</source>
        <translation>Security Questions</translation>
    </message>
    <message>
        <source>Get questions failed.</source>
        <translation>Getting the security questions failed.</translation>
    </message>
    <message>
        <source>Please set questions first.</source>
        <translation>Please set the security questions first.</translation>
    </message>
    <message>
        <source>Get key error.</source>
        <translation>Getting the key failed. </translation>
    </message>
    <message>
        <source>Create device key file error.</source>
        <translation>Creating the device key file failed.</translation>
    </message>
    <message>
        <source>Exported.</source>
        <translation>Exported.</translation>
    </message>
    <message>
        <source>Generate QR code error.</source>
        <translation>Generating the QR code failed.</translation>
    </message>
    <message>
        <source>Please input the secret key.</source>
        <translation>Please enter the secret key.</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>Opening the file failed.</translation>
    </message>
    <message>
        <source>The secret key is too long for the device.</source>
        <translation>The secret key is too long for the device.</translation>
    </message>
    <message>
        <source>Please import file.</source>
        <translation>Please import a file.</translation>
    </message>
    <message>
        <source>You father&apos;s name.</source>
        <translation>Your father&apos;s name.</translation>
    </message>
    <message>
        <source>You mother&apos;s name.</source>
        <translation>Your mother&apos;s name.</translation>
    </message>
    <message>
        <source>Your senior class teacher&apos;s name.</source>
        <translation>Your high school class teacher&apos;s name.</translation>
    </message>
    <message>
        <source>You junior class teacher&apos;s name.</source>
        <translation>Your middle school class teacher&apos;s name.</translation>
    </message>
    <message>
        <source>The name of the roommate you most familiar with.</source>
        <translation>Your closest roommate&apos;s name.</translation>
    </message>
    <message>
        <source>Who influences your most.</source>
        <translation>The person who influenced you most.</translation>
    </message>
    <message>
        <source>Your favorite celebrity.</source>
        <translation>Your favorite celebrity.</translation>
    </message>
    <message>
        <source>Your favorite automobile brand.</source>
        <translation>Your favorite car brand.</translation>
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
        <translation>The answer cannot be empty.</translation>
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
        <translation>The password cannot be empty.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The passwords do not match.</translation>
    </message>
    <message>
        <source>The password can not contain userName.</source>
        <translation>The password cannot contain the user name.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>The password must have 8 to 16 characters, with at least two of these kinds: digits, lowercase letters, uppercase letters and special characters.</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</source>
        <translation>The password must have 8 to 16 characters, with at least three of these kinds: digits, lowercase letters, uppercase letters and special characters.</translation>
    </message>
    <message>
        <source>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (!&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[]^_`{|}~ and space.</source>
        <translation>The password must have 8 to 16 characters, with at least two of these kinds: digits, uppercase letters, lowercase letters and special characters (!&quot;#$%&amp;&apos;()*+,-./:;&lt;=&gt;?@[]^_`{|}~ and the space).</translation>
    </message>
    <message>
        <source>The password is too long for the device.</source>
        <translation>The password is too long for the device.</translation>
    </message>
    <message>
        <source>Reset password Succeed.</source>
        <translation>Password reset.</translation>
    </message>
    <message>
        <source>Reset password failed,device deny.</source>
        <translation>Resetting the password failed: the device refused.</translation>
    </message>
    <message>
        <source>Reset password failed,time out.</source>
        <translation>Resetting the password failed: timed out.</translation>
    </message>
    <message>
        <source>Reset password failed,device locked.</source>
        <translation>Resetting the password failed: the device is locked.</translation>
    </message>
    <message>
        <source>Reset password failed,device locked,lock time:%1minutes</source>
        <translation>Resetting the password failed: the device is locked for %1 min.</translation>
    </message>
    <message>
        <source>Reset password failed,invalid guid, retry times:%1</source>
        <translation>Resetting the password failed: invalid GUID. Attempts left: %1</translation>
    </message>
    <message>
        <source>Reset password failed,answer error,retry times:%1</source>
        <translation>Resetting the password failed: wrong answer. Attempts left: %1</translation>
    </message>
    <message>
        <source>Reset password failed,invalid verification code, retry times:%1</source>
        <translation>Resetting the password failed: invalid verification code. Attempts left: %1</translation>
    </message>
    <message>
        <source>Reset password failed,error id:%1</source>
        <translation>Resetting the password failed: error %1</translation>
    </message>
    <message>
        <source>email</source>
        <translation>Reserved Email</translation>
    </message>
    <message>
        <source>Save QR code error.</source>
        <translation>Saving the QR code failed.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>The email code can not be empty.</source>
        <translation>The verification code cannot be empty.</translation>
    </message>
    <message>
        <source>The email code is too long for the device.</source>
        <translation>The verification code is too long for the device.</translation>
    </message>
    <message>
        <source>The secret key contains characters the device cannot accept.</source>
        <translation>The secret key contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The email code contains characters the device cannot accept.</source>
        <translation>The verification code contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>The password can not begin or end with a space.</source>
        <translation>The password cannot begin or end with a space.</translation>
    </message>
</context>
<context>
    <name>VessaTool::RestorePasswordDialog</name>
    <message>
        <source>Reset Default Password</source>
        <translation>Restore Default Password</translation>
    </message>
    <message>
        <source>Please input security code.</source>
        <translation>Please enter the security code.</translation>
    </message>
    <message>
        <source>The security code holds characters the device cannot take.</source>
        <translation>The security code contains characters the device cannot accept.</translation>
    </message>
    <message>
        <source>Restore password failed.</source>
        <translation>Restoring the password failed.</translation>
    </message>
    <message>
        <source>Restore password succeed.</source>
        <translation>Password restored.</translation>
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
        <translation>Notice</translation>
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
        <translation>Exit VESSA?</translation>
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
        <translation>Notice</translation>
    </message>
    <message>
        <source>VESSA is already running.</source>
        <translation>VESSA is already running.</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>The display resolution is less than 1024 × 768. Start the program anyway?</translation>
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
