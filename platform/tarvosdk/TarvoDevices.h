#ifndef TARVOSDK_TARVODEVICES_H
#define TARVOSDK_TARVODEVICES_H

#include <string>
#include <vector>

namespace tarvo {

struct Account {
    std::string name;
    std::string password;
    int privilege = 0;
};

/* What the library knows of one device: where it answers and who may log in. */
struct Device {
    std::string serial;
    std::string address;
    int port = 8000;
    bool activated = false;
    std::vector<Account> accounts;
};

/*
 * Reads the TarvoSDK part of the device-file format (see TarvoTestControl.h). Returns false with
 * @p error naming the line on the first fault; @p devices then holds nothing.
 */
bool parseDeviceText(const std::string& text, std::vector<Device>& devices, std::string& error);
/* parseDeviceText() of the file read as platformcommon::readWholeFile() reads it; @p error names what it refused. */
bool readDeviceFile(const std::string& path, std::vector<Device>& devices, std::string& error);

}

#endif
