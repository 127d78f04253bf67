/*
 * Shows a message as a warning toast, or drops it when there is no toast to show it.
 */
#include "garden/GardenToast.h"

#include "framework/toast/Toast.h"

void ShowGardenToast(std::string message) {
    if (Toast* toast = Toast::Instance()) toast->ShowToast(std::move(message), Toast::ToastType::WarningText);
}
