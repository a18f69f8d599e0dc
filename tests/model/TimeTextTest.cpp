#include "model/TimeText.h"
#include "model/TimeValues.h"

#include <gtest/gtest.h>
