#pragma once

#include "core/Handler.h"
#include "ui/Dialog.h"

class QLineEdit;

namespace korvane {

/// Lets the signed-in user change their password, and yields the new one's length. It cannot be left while the
/// password is shorter than the settings demand.
class UserSetting : public ResultDialog<int>
{
public:
    explicit UserSetting(int currentPasswordLength);

private:
    void OnOk() override { Save(); }
    void OnCancel() override { Leave(); }
    void OnEscape() override {}

    Handler Save();
    Handler Leave();

    int m_currentPasswordLength;
    QLineEdit* m_old;
    QLineEdit* m_new;
    QLineEdit* m_repeated;
    Notice* m_info;
};

} // namespace korvane
