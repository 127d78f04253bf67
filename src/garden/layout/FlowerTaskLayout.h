#pragma once

namespace kit {
class Stage;
}

/// The task list and the login gift.
void BuildFlowerTaskPopups(kit::Stage& stage);
