# The frameless base dialog, the guard of a dialog run under a parent that may go meanwhile, and
# Qt's file dialog run under such a guard
list(APPEND QUILLON_SOURCES
    src/Dialogs/GuardedDialog.h
    src/Dialogs/FileChooser.h
    src/Dialogs/FileChooser.cpp
    src/Dialogs/BaseDialog.h
    src/Dialogs/BaseDialog.cpp
    src/Dialogs/BaseDialog.ui
)

# The toolkit's about box, shown inside a popup menu
list(APPEND QUILLON_SOURCES
    src/Dialogs/DialogAbout.h
    src/Dialogs/DialogAbout.cpp
    src/Dialogs/DialogAbout.ui
)

# The message box and question, the corner notification window and the snapshot notice
list(APPEND QUILLON_SOURCES
    src/Dialogs/WarnDlg.h
    src/Dialogs/WarnDlg.cpp
    src/Dialogs/SnapShotDialog.h
    src/Dialogs/SnapShotDialog.cpp
)

# The busy dialogs and the wait watcher that runs a job behind one
list(APPEND QUILLON_SOURCES
    src/Dialogs/ChaseDialog.h
    src/Dialogs/ChaseDialog.cpp
    src/Dialogs/WaitWatcher.h
    src/Dialogs/WaitWatcher.cpp
)
