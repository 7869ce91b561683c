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
        <translation>V3.0.0.50 build </translation>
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
    <name>CSecurityQuestionsDlg</name>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Export GUID File:</source>
        <translation>导出GUID文件：</translation>
    </message>
    <message>
        <source>Security Question 1:</source>
        <translation>安全问题1：</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>答案1：</translation>
    </message>
    <message>
        <source>Security Question 2:</source>
        <translation>安全问题2：</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>答案2：</translation>
    </message>
    <message>
        <source>Security Question 3:</source>
        <translation>安全问题3：</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>答案3：</translation>
    </message>
    <message>
        <source>Set Reserved Email：</source>
        <translation>设置预留邮箱：</translation>
    </message>
    <message>
        <source>Used for resetting password. When resetting password, send the QR code to the server and a verification code will be sent to your reserved email address. Use that code to reset the admin password.</source>
        <translation>用于重置密码。重置密码时，将二维码发送至服务器，验证码会发送到您的预留邮箱，使用该验证码即可重置管理员密码。</translation>
    </message>
</context>
<context>
    <name>DeviceActivePage</name>
    <message>
        <source>Device active</source>
        <translation>设备激活</translation>
    </message>
    <message>
        <source>Batch devices active</source>
        <translation>批量激活设备</translation>
    </message>
    <message>
        <source>Device not activated</source>
        <translation>设备未激活</translation>
    </message>
    <message>
        <source>The network parameters can be modified after the device is activated</source>
        <translation>设备激活后才能修改网络参数</translation>
    </message>
    <message>
        <source>Active now</source>
        <translation>立即激活</translation>
    </message>
    <message>
        <source>Batch devices network parameters</source>
        <translation>批量设备网络参数</translation>
    </message>
    <message>
        <source>Sorry,the devices you have chosen has not activated devices</source>
        <translation>抱歉，所选设备中含有未激活的设备</translation>
    </message>
    <message>
        <source>Note: please activate</source>
        <translation>提示：请先激活</translation>
    </message>
    <message>
        <source>the device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>to perform other operations</source>
        <translation>，再进行其他操作</translation>
    </message>
    <message>
        <source>please choose devices have the same port and password to operate</source>
        <translation>请选择端口和密码相同的设备进行操作</translation>
    </message>
</context>
<context>
    <name>DeviceModifyPage</name>
    <message>
        <source>Error%1:device deny</source>
        <translation>错误%1：设备拒绝</translation>
    </message>
    <message>
        <source>Device deny.</source>
        <translation>设备拒绝。</translation>
    </message>
    <message>
        <source>Error%1:time out</source>
        <translation>错误%1：超时</translation>
    </message>
    <message>
        <source>Time out.</source>
        <translation>超时。</translation>
    </message>
    <message>
        <source>Locked,lock time:%1minutes</source>
        <translation>已锁定，锁定时间：%1 分钟</translation>
    </message>
    <message>
        <source>Locked.</source>
        <translation>已锁定。</translation>
    </message>
    <message>
        <source>Error password, retry times:%1</source>
        <translation>密码错误，剩余尝试次数：%1</translation>
    </message>
    <message>
        <source>Error%1:others</source>
        <translation>错误%1：其他</translation>
    </message>
    <message>
        <source>Enable Calvex service</source>
        <translation>启用 Calvex 服务</translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation>启用 Orvant-Connect 服务</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>NorthAmerica</source>
        <translation>北美</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>World</source>
        <translation>全球</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Sorry, please select the equipment.</source>
        <translation>抱歉，请选择设备。</translation>
    </message>
    <message>
        <source>Sorry, please enter the administrator password.</source>
        <translation>抱歉，请输入管理员密码。</translation>
    </message>
    <message>
        <source>The password is too long for the device.</source>
        <translation>密码超出设备允许的长度。</translation>
    </message>
    <message>
        <source>The password can not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密码长度为 8 到 16 位，可由数字、小写字母、大写字母和特殊字符组合而成，且至少包含其中两种。</translation>
    </message>
    <message>
        <source>The password can not contain userName.</source>
        <translation>密码不能包含用户名。</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择设备。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Modify network parameters succeed.</source>
        <translation>修改网络参数成功。</translation>
    </message>
    <message>
        <source>Setting network parameters succeeded.</source>
        <translation>设置网络参数成功。</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Orvant-Connect service enabled.</source>
        <translation>Orvant-Connect 服务已启用。</translation>
    </message>
    <message>
        <source>Enabling Orvant-Connect service Failed.</source>
        <translation>启用 Orvant-Connect 服务失败。</translation>
    </message>
    <message>
        <source>Orvant-Connect service disabled.</source>
        <translation>Orvant-Connect 服务已禁用。</translation>
    </message>
    <message>
        <source>Disabling Orvant-Connect service Failed.</source>
        <translation>禁用 Orvant-Connect 服务失败。</translation>
    </message>
    <message>
        <source>Calvex service enabled.</source>
        <translation>Calvex 服务已启用。</translation>
    </message>
    <message>
        <source>Enabling Calvex service Failed.</source>
        <translation>启用 Calvex 服务失败。</translation>
    </message>
    <message>
        <source>Calvex service disabled.</source>
        <translation>Calvex 服务已禁用。</translation>
    </message>
    <message>
        <source>Disabling Calvex service Failed.</source>
        <translation>禁用 Calvex 服务失败。</translation>
    </message>
    <message>
        <source>The start IP cannot give %1 devices consecutive addresses: they may not pass .255, leave its subnet or fall on its network or broadcast address.</source>
        <translation>无法从该起始 IP 为 %1 台设备分配连续地址：地址不能超过 .255，不能超出其子网，也不能是网络地址或广播地址。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Channel Password:</source>
        <translation>通道密码：</translation>
    </message>
    <message>
        <source>Set IPC Channel Password</source>
        <translation>设置 IPC 通道密码</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>Wi-Fi 增强</translation>
    </message>
    <message>
        <source>Area/Country:</source>
        <translation>地区/国家：</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>set wifi sid</source>
        <translation>设置 Wi-Fi 名称</translation>
    </message>
    <message>
        <source>ssid:</source>
        <translation>SSID：</translation>
    </message>
    <message>
        <source>password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>cofigure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>check</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation>管理员密码：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <source>Error%1:Device deny.</source>
        <translation>错误%1：设备拒绝。</translation>
    </message>
    <message>
        <source>Error%1:reactive</source>
        <translation>错误%1：重复激活</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot accept.</source>
        <translation>密码包含设备无法接受的字符。</translation>
    </message>
    <message>
        <source>Activate Succeed.</source>
        <translation>激活成功。</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Orvant-connect Succeed.</source>
        <translation>激活成功。启用Orvant-Connect成功。</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Calvex Succeed.</source>
        <translation>激活成功。启用Calvex成功。</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Orvant-connect failed.</source>
        <translation>激活成功。启用Orvant-Connect失败。</translation>
    </message>
    <message>
        <source>Activate Succeed. Enable Calvex failed.</source>
        <translation>激活成功。启用Calvex失败。</translation>
    </message>
    <message>
        <source>Part Succeed</source>
        <translation>部分成功</translation>
    </message>
    <message>
        <source>Set error:device does not support channel default password.</source>
        <translation>设置错误：设备不支持通道默认密码。</translation>
    </message>
    <message>
        <source>Batch activate devices</source>
        <translation>批量激活设备数：</translation>
    </message>
    <message>
        <source>Activate fail numbers</source>
        <translation>激活失败数：</translation>
    </message>
    <message>
        <source>Activation</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Not Exported</source>
        <translation>未导出</translation>
    </message>
    <message>
        <source>Not Suport</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Set wifi enhancement failed.</source>
        <translation>开启 Wi-Fi 增强失败。</translation>
    </message>
    <message>
        <source>Set wifi enhancement succeed.</source>
        <translation>开启 Wi-Fi 增强成功。</translation>
    </message>
    <message>
        <source>Close wifi enhancement failed.</source>
        <translation>关闭 Wi-Fi 增强失败。</translation>
    </message>
    <message>
        <source>Close wifi enhancement succeed.</source>
        <translation>关闭 Wi-Fi 增强成功。</translation>
    </message>
    <message>
        <source>Set wifi region failed.</source>
        <translation>设置 Wi-Fi 区域失败。</translation>
    </message>
    <message>
        <source>Set wifi region succeed.</source>
        <translation>设置 Wi-Fi 区域成功。</translation>
    </message>
    <message>
        <source>Error%1:parameter error.</source>
        <translation>错误%1：参数错误。</translation>
    </message>
    <message>
        <source>Error%1:send data failed.</source>
        <translation>错误%1：发送数据失败。</translation>
    </message>
    <message>
        <source>Error%1:device deny.</source>
        <translation>错误%1：设备拒绝。</translation>
    </message>
    <message>
        <source>Error%1:time out.</source>
        <translation>错误%1：超时。</translation>
    </message>
    <message>
        <source>Error%1:Incorrect password.</source>
        <translation>错误%1：密码错误。</translation>
    </message>
    <message>
        <source>Error%1:Incorrect verification code.</source>
        <translation>错误%1：验证码错误。</translation>
    </message>
    <message>
        <source>Error%1:other.</source>
        <translation>错误%1：其他。</translation>
    </message>
    <message>
        <source>The ssid can not be empty.</source>
        <translation>SSID不能为空。</translation>
    </message>
    <message>
        <source>The WiFi password can not be empty.</source>
        <translation>Wi-Fi 密码不能为空。</translation>
    </message>
    <message>
        <source>Valid password range [8-64].</source>
        <translation>密码长度范围为[8-64]。</translation>
    </message>
    <message>
        <source>The WiFi password contains characters the device cannot accept.</source>
        <translation>Wi-Fi 密码包含设备无法接受的字符。</translation>
    </message>
    <message>
        <source>The ssid contains characters the device cannot accept.</source>
        <translation>SSID包含设备无法接受的字符。</translation>
    </message>
    <message>
        <source>Not Support.</source>
        <translation>不支持。</translation>
    </message>
    <message>
        <source>Check Failed.</source>
        <translation>检测失败。</translation>
    </message>
</context>
<context>
    <name>DeviceModifyResultPage</name>
    <message>
        <source>Devices Number:</source>
        <translation>设备数量：</translation>
    </message>
    <message>
        <source>Failed Number:</source>
        <translation>失败数量：</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation>IPv4 地址</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Modification</source>
        <translation>修改结果</translation>
    </message>
    <message>
        <source>Export GUID</source>
        <translation>导出 GUID</translation>
    </message>
    <message>
        <source>Enable Calvex</source>
        <translation>启用 Calvex</translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation>启用 Orvant-Connect 服务</translation>
    </message>
    <message>
        <source>Wifi Set</source>
        <translation>Wi-Fi 设置</translation>
    </message>
    <message>
        <source>Channel Password</source>
        <translation>通道密码</translation>
    </message>
    <message>
        <source>Reserved Email</source>
        <translation>预留邮箱</translation>
    </message>
    <message>
        <source>Confirmation List</source>
        <translation>确认列表</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>DeviceNetParaPage</name>
    <message>
        <source>Enable Calvex service</source>
        <translation>启用 Calvex 服务</translation>
    </message>
    <message>
        <source>Enable Orvant-Connect service</source>
        <translation>启用 Orvant-Connect 服务</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>启用 DHCP</translation>
    </message>
    <message>
        <source>StartIp:</source>
        <translation>起始 IP：</translation>
    </message>
    <message>
        <source>Please set the start Ip address,then add one</source>
        <translation>请设置起始 IP 地址，之后的设备依次加一</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Service Port:</source>
        <translation>服务端口：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>IPv6 Address:</source>
        <translation>IPv6 地址：</translation>
    </message>
    <message>
        <source>IPv6 Gateway:</source>
        <translation>IPv6 网关：</translation>
    </message>
    <message>
        <source>IPv6 Prefix Length:</source>
        <translation>IPv6 前缀长度：</translation>
    </message>
    <message>
        <source>Http Port:</source>
        <translation>HTTP 端口：</translation>
    </message>
    <message>
        <source>Security Verification</source>
        <translation>安全验证</translation>
    </message>
    <message>
        <source>Modify Network parameters</source>
        <translation>修改网络参数</translation>
    </message>
    <message>
        <source>Batch Modify Network parameters</source>
        <translation>批量修改网络参数</translation>
    </message>
    <message>
        <source>Please input IP Address.</source>
        <translation>请输入 IP 地址。</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP 地址不正确。</translation>
    </message>
    <message>
        <source>Subnet mask can not be empty.</source>
        <translation>子网掩码不能为空。</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>子网掩码不正确。</translation>
    </message>
    <message>
        <source>Gateway can not be empty</source>
        <translation>网关不能为空</translation>
    </message>
    <message>
        <source>Gateway not correct.</source>
        <translation>网关不正确。</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为 2000 到 65535。</translation>
    </message>
    <message>
        <source>Http port ranges from 1 to 65535.</source>
        <translation>HTTP 端口范围为 1 到 65535。</translation>
    </message>
    <message>
        <source>SDK Service Port ranges from 2000 to 65535.</source>
        <translation>SDK 服务端口范围为 2000 到 65535。</translation>
    </message>
    <message>
        <source>IPv6 Address not correct.</source>
        <translation>IPv6 地址不正确。</translation>
    </message>
    <message>
        <source>IPv6 gateway not correct.</source>
        <translation>IPv6 网关不正确。</translation>
    </message>
    <message>
        <source>IPv6 prefix length ranges from 0 to 127.</source>
        <translation>IPv6 前缀长度范围为 0 到 127。</translation>
    </message>
</context>
<context>
    <name>DevicesInfoSavePage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>文件路径：</translation>
    </message>
</context>
<context>
    <name>EmailSecurityTipDialog</name>
    <message>
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QOrvantConnect</name>
    <message>
        <source>Verification Code</source>
        <translation>验证码：</translation>
    </message>
    <message>
        <source>6 to 12 letters or numbers,case sensitive.You are recommended to use a combination of no less than 8 letters or numbers.</source>
        <translation>6 到 12 位字母或数字，区分大小写。建议使用不少于 8 位的字母与数字组合。</translation>
    </message>
    <message>
        <source>Confirm Verification Code</source>
        <translation>确认验证码：</translation>
    </message>
    <message>
        <source>The Calvex service will require internet access.Please read the </source>
        <translation>Calvex 服务需要访问互联网。启用服务前，请阅读</translation>
    </message>
    <message>
        <source>The Orvant-connect service will require internet access.Please read the </source>
        <translation>Orvant-Connect 服务需要访问互联网。启用服务前，请阅读</translation>
    </message>
    <message>
        <source>"Terms of Service"</source>
        <translation>《服务条款》</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <source>"Privacy Policy"</source>
        <translation>《隐私政策》</translation>
    </message>
    <message>
        <source> before enabling the service.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>To enable Calvex service,you need to create a verification code or edit the default verification code.</source>
        <translation>启用 Calvex 服务前，需要创建验证码或修改默认验证码。</translation>
    </message>
    <message>
        <source>To enable Orvant-connect service,you need to create a verification code or edit the default verification code.</source>
        <translation>启用 Orvant-Connect 服务前，需要创建验证码或修改默认验证码。</translation>
    </message>
    <message>
        <source>The Calvex service will require internet access.Please read the "Terms of Service" and "Privacy Policy" before enabling the service.</source>
        <translation>Calvex 服务需要访问互联网。启用服务前，请阅读《服务条款》和《隐私政策》。</translation>
    </message>
    <message>
        <source>The Orvant-connect service will require internet access.Please read the "Terms of Service" and "Privacy Policy" before enabling the service.</source>
        <translation>Orvant-Connect 服务需要访问互联网。启用服务前，请阅读《服务条款》和《隐私政策》。</translation>
    </message>
    <message>
        <source>Please input the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <source>Please input the confirm verification code.</source>
        <translation>请输入确认验证码。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的验证码不一致。</translation>
    </message>
    <message>
        <source>Invalid verification code.</source>
        <translation>验证码无效。</translation>
    </message>
</context>
<context>
    <name>ResetPasswordDialog</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Security Mode:</source>
        <translation>安全模式：</translation>
    </message>
    <message>
        <source>The first step, please use the two-dimensional code or directly export the key application documents, contact and send to the software manufacturer to obtain the key;</source>
        <translation>第一步，请使用二维码或直接导出密钥申请文件，联系并发送给软件厂商以获取密钥；</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Second step, import the key information from the manufacturer;</source>
        <translation>第二步，导入厂商提供的密钥信息；</translation>
    </message>
    <message>
        <source>ManualInput</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <source>AutoInput</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Reset IPC</source>
        <translation>同时重置IPC</translation>
    </message>
    <message>
        <source>Import GUID File:</source>
        <translation>导入GUID文件：</translation>
    </message>
    <message>
        <source>Security Question 1:</source>
        <translation>安全问题1：</translation>
    </message>
    <message>
        <source>Answer 1:</source>
        <translation>答案1：</translation>
    </message>
    <message>
        <source>Security Question 2:</source>
        <translation>安全问题2：</translation>
    </message>
    <message>
        <source>Answer 2:</source>
        <translation>答案2：</translation>
    </message>
    <message>
        <source>Security Question 3:</source>
        <translation>安全问题3：</translation>
    </message>
    <message>
        <source>Answer 3:</source>
        <translation>答案3：</translation>
    </message>
    <message>
        <source>1.  Export the QR code, and send it to</source>
        <translation>1.  导出二维码，并作为附件发送至</translation>
    </message>
    <message>
        <source>as attachment.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>2.  You will receive a verification code within 5 Min in</source>
        <translation>2.  发送请求后，您将在5分钟内于</translation>
    </message>
    <message>
        <source>your reserved e-mail : </source>
        <translation>您的预留邮箱：</translation>
    </message>
    <message>
        <source>after the request is sent. </source>
        <translation>收到验证码。</translation>
    </message>
    <message>
        <source>3.  Enter verification code into the following text field.</source>
        <translation>3.  在下面的输入框中输入验证码。</translation>
    </message>
    <message>
        <source>code</source>
        <translation>验证码：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Export XML</source>
        <translation>导出XML</translation>
    </message>
    <message>
        <source>No reserved e-mail address exists. You cannot use this way for verification.</source>
        <translation>设备未设置预留邮箱，无法使用此方式验证。</translation>
    </message>
</context>
<context>
    <name>ResrotePasswordDialog</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Reset Default Password</source>
        <translation>恢复默认密码</translation>
    </message>
    <message>
        <source>Security Code:</source>
        <translation>安全码：</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UnbundQubboDialog</name>
    <message>
        <source>User name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Verification Code:</source>
        <translation>验证码：</translation>
    </message>
    <message>
        <source>Change One</source>
        <translation>换一张</translation>
    </message>
    <message>
        <source>Unbind Orvant-Connect Account</source>
        <translation>解绑 Orvant-Connect 账号</translation>
    </message>
    <message>
        <source>Unbind Calvex Account</source>
        <translation>解绑 Calvex 账号</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Verify code cannot be empty.</source>
        <translation>验证码不能为空。</translation>
    </message>
    <message>
        <source>Incorrect username or password.</source>
        <translation>用户名或密码错误。</translation>
    </message>
    <message>
        <source>Connect the device failed.</source>
        <translation>连接设备失败。</translation>
    </message>
    <message>
        <source>The user is not administrator.</source>
        <translation>该用户不是管理员。</translation>
    </message>
    <message>
        <source>Success.</source>
        <translation>成功。</translation>
    </message>
    <message>
        <source>Parameter error.</source>
        <translation>参数错误。</translation>
    </message>
    <message>
        <source>Verification code is invalid.</source>
        <translation>验证码已失效。</translation>
    </message>
    <message>
        <source>Verification code error.</source>
        <translation>验证码错误。</translation>
    </message>
    <message>
        <source>Server internal error.</source>
        <translation>服务器内部错误。</translation>
    </message>
    <message>
        <source>Device unbind with IP exceeds limit.</source>
        <translation>该 IP 解绑设备的次数已超出限制。</translation>
    </message>
    <message>
        <source>The device unbinds the external network IP does not match.</source>
        <translation>解绑设备的外网 IP 不匹配。</translation>
    </message>
    <message>
        <source>The device unbinding parameters do not match.</source>
        <translation>设备解绑参数不匹配。</translation>
    </message>
    <message>
        <source>Unbundling of equipment cannot cross areas.</source>
        <translation>设备解绑不能跨区域。</translation>
    </message>
    <message>
        <source>The device is not online.</source>
        <translation>设备不在线。</translation>
    </message>
    <message>
        <source>The device is not bound.</source>
        <translation>设备未绑定。</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out.</source>
        <translation>连接远程服务器超时。</translation>
    </message>
    <message>
        <source>Error code: %1
Connect network error.</source>
        <translation>错误码：%1
网络连接错误。</translation>
    </message>
    <message>
        <source>The user name contains characters the device cannot accept.</source>
        <translation>用户名包含设备无法接受的字符。</translation>
    </message>
    <message>
        <source>The password contains characters the device cannot accept.</source>
        <translation>密码包含设备无法接受的字符。</translation>
    </message>
    <message>
        <source>Not loaded.</source>
        <translation>未能加载。</translation>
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
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>VessaTool::DeviceInfoModel</name>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>激活状态</translation>
    </message>
    <message>
        <source>IPv4 Address</source>
        <translation>IPv4 地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Enhanced SDK Service Port</source>
        <translation>增强 SDK 服务端口</translation>
    </message>
    <message>
        <source>Soft Vision</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>IPv4 GateWay</source>
        <translation>IPv4 网关</translation>
    </message>
    <message>
        <source>HttpPort</source>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>IPv4 Mask</source>
        <translation>IPv4 子网掩码</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>DSP Vision</source>
        <translation>DSP 版本</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6 地址</translation>
    </message>
    <message>
        <source>IPv6 GateWay</source>
        <translation>IPv6 网关</translation>
    </message>
    <message>
        <source>IPv6 Prefix Length</source>
        <translation>IPv6 前缀长度</translation>
    </message>
    <message>
        <source>Is Support IPv6</source>
        <translation>支持 IPv6</translation>
    </message>
    <message>
        <source>Is Support Mod IPv6</source>
        <translation>支持修改 IPv6</translation>
    </message>
    <message>
        <source>Is Support DHCP</source>
        <translation>支持 DHCP</translation>
    </message>
    <message>
        <source>IPv4 DHCP</source>
        <translation>IPv4 DHCP</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>已激活</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>Support Calvex</source>
        <translation>支持 Calvex</translation>
    </message>
    <message>
        <source>Support Orvant-Connect</source>
        <translation>支持 Orvant-Connect</translation>
    </message>
    <message>
        <source>Calvex Status</source>
        <translation>Calvex 状态</translation>
    </message>
    <message>
        <source>Orvant-Connect Status</source>
        <translation>Orvant-Connect 状态</translation>
    </message>
</context>
<context>
    <name>VessaTool::DevicesInfoSavePage</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Please input file name.</source>
        <translation>请输入文件名。</translation>
    </message>
    <message>
        <source>Please input file path.</source>
        <translation>请输入文件路径。</translation>
    </message>
    <message>
        <source>Saving failed.</source>
        <translation>保存失败。</translation>
    </message>
    <message>
        <source>The file name has been used, please change it</source>
        <translation>文件名已被使用，请更换</translation>
    </message>
    <message>
        <source>Saving succeed.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Device Serial Number</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Exporting the devices...</source>
        <translation>正在导出设备……</translation>
    </message>
</context>
<context>
    <name>VessaTool::EmailSecurityTipDialog</name>
    <message>
        <source>To reset the password by Reserved Email, you should provide your email address and the requesting information to Orvantis. Please click on the link and read our &lt;Privacy Policy&gt; carefully , you will be deemed to have been fully accepted it by clicking Next. If you have any questions, please close this page and choose other types.</source>
        <translation>通过预留邮箱重置密码时，您需要向Orvantis提供您的邮箱地址和请求信息。请点击链接并仔细阅读我们的《隐私政策》，点击“下一步”即视为您已完全接受该政策。如有疑问，请关闭此页面并选择其他方式。</translation>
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
        <translation>设备序列号</translation>
    </message>
</context>
<context>
    <name>VessaTool::GuidAndQustionDialog</name>
    <message>
        <source>guid</source>
        <translation>GUID文件</translation>
    </message>
    <message>
        <source>question</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <source>email</source>
        <translation>预留邮箱</translation>
    </message>
    <message>
        <source>Export Guid File/Set Question/Email</source>
        <translation>导出GUID文件/设置安全问题/预留邮箱</translation>
    </message>
    <message>
        <source>File path cannot be empty.</source>
        <translation>文件路径不能为空。</translation>
    </message>
    <message>
        <source>Not Suport</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Get GUID file failed.</source>
        <translation>获取GUID文件失败。</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Export completed.</source>
        <translation>导出完成。</translation>
    </message>
    <message>
        <source>Export completed</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>Answer cannot be empty.</source>
        <translation>答案不能为空。</translation>
    </message>
    <message>
        <source>The answer contains characters the device cannot accept.</source>
        <translation>答案包含设备无法接受的字符。</translation>
    </message>
    <message>
        <source>The security questions cannot be same.</source>
        <translation>安全问题不能相同。</translation>
    </message>
    <message>
        <source>Set security questions failed.</source>
        <translation>设置安全问题失败。</translation>
    </message>
    <message>
        <source>Set security questions successed.</source>
        <translation>设置安全问题成功。</translation>
    </message>
    <message>
        <source>Set security questions failed on %1 of %2 devices: %3</source>
        <translation>%2台设备中有%1台设置安全问题失败：%3</translation>
    </message>
    <message>
        <source>The Email cannot be empty.</source>
        <translation>邮箱不能为空。</translation>
    </message>
    <message>
        <source>The Email contains characters the device cannot accept.</source>
        <translation>邮箱包含设备无法接受的字符。</translation>
    </message>
    <message>
        <source>The Email is too long for the device.</source>
        <translation>邮箱过长，设备无法保存。</translation>
    </message>
    <message>
        <source>Set reserved email failed.</source>
        <translation>设置预留邮箱失败。</translation>
    </message>
    <message>
        <source>successed.</source>
        <translation>成功。</translation>
    </message>
    <message>
        <source>Set reserved email successed.</source>
        <translation>设置预留邮箱成功。</translation>
    </message>
    <message>
        <source>failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>You father's name.</source>
        <translation>您父亲的姓名。</translation>
    </message>
    <message>
        <source>You mother's name.</source>
        <translation>您母亲的姓名。</translation>
    </message>
    <message>
        <source>Your senior class teacher's name.</source>
        <translation>您高中班主任的姓名。</translation>
    </message>
    <message>
        <source>You junior class teacher's name.</source>
        <translation>您初中班主任的姓名。</translation>
    </message>
    <message>
        <source>The name of the roommate you most familiar with.</source>
        <translation>您最熟悉的室友的姓名。</translation>
    </message>
    <message>
        <source>Who influences your most.</source>
        <translation>对您影响最大的人。</translation>
    </message>
    <message>
        <source>Your favorite celebrity.</source>
        <translation>您最喜欢的名人。</translation>
    </message>
    <message>
        <source>Your favorite automobile brand.</source>
        <translation>您最喜欢的汽车品牌。</translation>
    </message>
    <message>
        <source>Your favorite game.</source>
        <translation>您最喜欢的游戏。</translation>
    </message>
    <message>
        <source>Your favorite book.</source>
        <translation>您最喜欢的书。</translation>
    </message>
    <message>
        <source>Your favorite color.</source>
        <translation>您最喜欢的颜色。</translation>
    </message>
    <message>
        <source>Your favorite movie.</source>
        <translation>您最喜欢的电影。</translation>
    </message>
    <message>
        <source>Your favorite flower.</source>
        <translation>您最喜欢的花。</translation>
    </message>
    <message>
        <source>The brand of your first mobile phone.</source>
        <translation>您第一部手机的品牌。</translation>
    </message>
    <message>
        <source>The destination of your first flight.</source>
        <translation>您第一次乘飞机的目的地。</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
</context>
<context>
    <name>VessaTool::ResetPasswordDialog</name>
    <message>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Key authentication</source>
        <translation>密钥验证</translation>
    </message>
    <message>
        <source>guid</source>
        <translation>GUID文件</translation>
    </message>
    <message>
        <source>question</source>
        <translation>安全问题</translation>
    </message>
    <message>
        <source>Get questions failed.</source>
        <translation>获取安全问题失败。</translation>
    </message>
    <message>
        <source>Please set questions first.</source>
        <translation>请先设置安全问题。</translation>
    </message>
    <message>
        <source>Get key error.</source>
        <translation>获取密钥失败。</translation>
    </message>
    <message>
        <source>Create device key file error.</source>
        <translation>创建设备密钥文件失败。</translation>
    </message>
    <message>
        <source>Exported.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <source>Generate QR code error.</source>
        <translation>生成二维码失败。</translation>
    </message>
    <message>
        <source>Please input the secret key.</source>
        <translation>请输入密钥。</translation>
    </message>
    <message>
        <source>Open file failed.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>The secret key is too long for the device.</source>
        <translation>密钥过长，设备无法接收。</translation>
    </message>
    <message>
        <source>Please import file.</source>
        <translation>请导入文件。</translation>
    </message>
    <message>
        <source>You father's name.</source>
        <translation>您父亲的姓名。</translation>
    </message>
    <message>
        <source>You mother's name.</source>
        <translation>您母亲的姓名。</translation>
    </message>
    <message>
        <source>Your senior class teacher's name.</source>
        <translation>您高中班主任的姓名。</translation>
    </message>
    <message>
        <source>You junior class teacher's name.</source>
        <translation>您初中班主任的姓名。</translation>
    </message>
    <message>
        <source>The name of the roommate you most familiar with.</source>
        <translation>您最熟悉的室友的姓名。</translation>
    </message>
    <message>
        <source>Who influences your most.</source>
        <translation>对您影响最大的人。</translation>
    </message>
    <message>
        <source>Your favorite celebrity.</source>
        <translation>您最喜欢的名人。</translation>
    </message>
    <message>
        <source>Your favorite automobile brand.</source>
        <translation>您最喜欢的汽车品牌。</translation>
    </message>
    <message>
        <source>Your favorite game.</source>
        <translation>您最喜欢的游戏。</translation>
    </message>
    <message>
        <source>Your favorite book.</source>
        <translation>您最喜欢的书。</translation>
    </message>
    <message>
        <source>Your favorite color.</source>
        <translation>您最喜欢的颜色。</translation>
    </message>
    <message>
        <source>Your favorite movie.</source>
        <translation>您最喜欢的电影。</translation>
    </message>
    <message>
        <source>Your favorite flower.</source>
        <translation>您最喜欢的花。</translation>
    </message>
    <message>
        <source>The brand of your first mobile phone.</source>
        <translation>您第一部手机的品牌。</translation>
    </message>
    <message>
        <source>The destination of your first flight.</source>
        <translation>您第一次乘飞机的目的地。</translation>
    </message>
    <message>
        <source>Answer cannot be empty.</source>
        <translation>答案不能为空。</translation>
    </message>
    <message>
        <source>The answer is too long for the device.</source>
        <translation>答案过长，设备无法接收。</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>The password can not be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>The password can not contain userName.</source>
        <translation>密码不能包含用户名。</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.</source>
        <translation>密码长度为8-16位，可使用数字、小写字母、大写字母和特殊字符组合，至少包含其中两种。</translation>
    </message>
    <message>
        <source>Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.</source>
        <translation>密码长度为8-16位，可使用数字、小写字母、大写字母和特殊字符组合，至少包含其中三种。</translation>
    </message>
    <message>
        <source>8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (!"#$%&amp;'()*+,-./:;&lt;=&gt;?@[]^_`{|}~ and space.</source>
        <translation>8到16位，至少包含以下类型中的两种：数字、大写字母、小写字母、特殊字符（!"#$%&amp;'()*+,-./:;&lt;=&gt;?@[]^_`{|}~ 及空格）。</translation>
    </message>
    <message>
        <source>The password is too long for the device.</source>
        <translation>密码过长，设备无法接收。</translation>
    </message>
    <message>
        <source>Reset password Succeed.</source>
        <translation>重置密码成功。</translation>
    </message>
    <message>
        <source>Reset password failed,device deny.</source>
        <translation>重置密码失败，设备拒绝。</translation>
    </message>
    <message>
        <source>Reset password failed,time out.</source>
        <translation>重置密码失败，超时。</translation>
    </message>
    <message>
        <source>Reset password failed,device locked.</source>
        <translation>重置密码失败，设备已锁定。</translation>
    </message>
    <message>
        <source>Reset password failed,device locked,lock time:%1minutes</source>
        <translation>重置密码失败，设备已锁定，锁定时间：%1分钟</translation>
    </message>
    <message>
        <source>Reset password failed,invalid guid, retry times:%1</source>
        <translation>重置密码失败，GUID无效，剩余尝试次数：%1</translation>
    </message>
    <message>
        <source>Reset password failed,answer error,retry times:%1</source>
        <translation>重置密码失败，答案错误，剩余尝试次数：%1</translation>
    </message>
    <message>
        <source>Reset password failed,invalid verification code, retry times:%1</source>
        <translation>重置密码失败，验证码无效，剩余尝试次数：%1</translation>
    </message>
    <message>
        <source>Reset password failed,error id:%1</source>
        <translation>重置密码失败，错误码：%1</translation>
    </message>
    <message>
        <source>email</source>
        <translation>预留邮箱</translation>
    </message>
    <message>
        <source>Save QR code error.</source>
        <translation>保存二维码失败。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>The email code can not be empty.</source>
        <translation>邮箱验证码不能为空。</translation>
    </message>
    <message>
        <source>The email code is too long for the device.</source>
        <translation>邮箱验证码过长，设备无法接收。</translation>
    </message>
    <message>
        <source>The secret key contains characters the device cannot accept.</source>
        <translation>密钥包含设备无法接受的字符。</translation>
    </message>
    <message>
        <source>The email code contains characters the device cannot accept.</source>
        <translation>邮箱验证码包含设备无法接受的字符。</translation>
    </message>
    <message>
        <source>The password can not begin or end with a space.</source>
        <translation>密码不能以空格开头或结尾。</translation>
    </message>
</context>
<context>
    <name>VessaTool::RestorePasswordDialog</name>
    <message>
        <source>Reset Default Password</source>
        <translation>恢复默认密码</translation>
    </message>
    <message>
        <source>Please input security code.</source>
        <translation>请输入安全码。</translation>
    </message>
    <message>
        <source>The security code holds characters the device cannot take.</source>
        <translation>安全码含有设备无法接收的字符。</translation>
    </message>
    <message>
        <source>Restore password failed.</source>
        <translation>恢复密码失败。</translation>
    </message>
    <message>
        <source>Restore password succeed.</source>
        <translation>恢复密码成功。</translation>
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
        <translation>窗体</translation>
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
        <translation>日</translation>
    </message>
    <message>
        <source>W</source>
        <translation>周</translation>
    </message>
    <message>
        <source>M</source>
        <translation>月</translation>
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
