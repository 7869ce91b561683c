#ifndef VESSA_DEVICEFILE_H
#define VESSA_DEVICEFILE_H

#include "SimulatedDevice.h"

#include <string>
#include <vector>

namespace vessa {

/*
 * Reads devices in the device-file format (see SampleDevices.ini). Returns false with @p error
 * naming the line on the first fault; @p devices then holds nothing.
 */
bool parseDeviceText(const std::string& text, std::vector<SimulatedDevice>& devices, std::string& error);
/* The serial number of the first added device whose serial or MAC another device already has; empty when none. */
std::string findNameClash(const std::vector<SimulatedDevice>& existing, const std::vector<SimulatedDevice>& added);
/* parseDeviceText() of the file read as platformcommon::readWholeFile() reads it; @p error names what it refused. */
bool readDeviceFile(const std::string& path, std::vector<SimulatedDevice>& devices, std::string& error);

}

#endif
