#pragma once

// The real platform objects of this operating system. Only the program itself includes this; a port lists its own here.

#include "platform/SystemScheduler.h"
#include "platform/linux/Buses.h"
#include "platform/linux/ColourSchemeWatcher.h"
#include "platform/linux/FontConfiguration.h"
#include "platform/linux/SingleInstance.h"
#include "platform/linux/SystemBluetooth.h"
#include "platform/linux/SystemDesktop.h"
#include "platform/linux/SystemKeychain.h"
#include "platform/linux/SystemProcessLauncher.h"
#include "platform/linux/SystemSounds.h"
#include "platform/linux/SystemSpeech.h"
#include "platform/linux/SystemWebEngine.h"
#include "platform/linux/Termination.h"
