#pragma once

#include "mathlib/utility/utility.hpp"
