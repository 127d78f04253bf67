#pragma once

namespace kit {
class Stage;
}

/// The daily task manager, the task list and its reward popup.
void BuildDailyTasks(kit::Stage& stage);
