#pragma once
#include <string>
#include <QString>
#include <windows.h>
#include <cups/cups.h>
#include "core/../linux/form1.h"
#include "linux/form1.h"
 # include <stdio.h>
#include HEADER_OF_THE_DAY
