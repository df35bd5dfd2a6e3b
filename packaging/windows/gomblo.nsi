; The Windows installer, gomblo-VERSION-setup.exe, made by makensis from the CMake target
; gomblo_installer, which passes PROGRAM, ICON, LICENSE, README, VERSION, VERSION_QUAD (the
; four numbers Windows' version fields take, as the program's resources have them), PUBLISHER
; and OUTFILE.
;
; By default it installs for the user running it, with no administrator rights, into
; %LOCALAPPDATA%\Programs\Gomblo. /ALLUSERS installs for every user of the computer into
; Program Files (asking for administrator rights, or failing with error level 740 when
; silent and not elevated). /S installs silently; uninstall.exe /S removes it silently.
; /D=FOLDER (last on the command line) chooses the folder. With /ALLUSERS, /LOCK and
; /FULLSCREEN write the policy values Lock and FullScreen (DWORD 1) under
; HKLM\Software\Policies\Gomblo, as group policy would, for every user; the uninstaller of
; that copy removes them. Without /ALLUSERS they are refused (error level 87 when silent):
; a policy is for every user or for none.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS Win10

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gomblo"
!define POLICY_KEY "Software\Policies\Gomblo"
!define ERROR_ELEVATION_REQUIRED 740
!define ERROR_INVALID_PARAMETER 87

Name "Gomblo"
OutFile "${OUTFILE}"
BrandingText "Gomblo ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\gomblo.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used where Windows speaks neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Italian"

VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Gomblo"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Gomblo setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "© 2026 ${PUBLISHER}, GPL 3 or later"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductName" "Gomblo"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Installazione di Gomblo"
VIAddVersionKey /LANG=${LANG_ITALIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "LegalCopyright" "© 2026 ${PUBLISHER}, GPL 3 o successiva"

LangString NeedsAdmin ${LANG_ENGLISH} \
  "Installing Gomblo for every user of this computer needs administrator rights."
LangString NeedsAdmin ${LANG_ITALIAN} \
  "Per installare Gomblo per tutti gli utenti di questo computer servono i diritti di amministratore."

LangString PolicyNeedsAllUsers ${LANG_ENGLISH} \
  "/LOCK and /FULLSCREEN set Gomblo for every user: add /ALLUSERS."
LangString PolicyNeedsAllUsers ${LANG_ITALIAN} \
  "/LOCK e /FULLSCREEN valgono per tutti gli utenti: aggiungere /ALLUSERS."

Var AllUsers
Var PolicyLock
Var PolicyFullScreen

; Every user's copy needs an administrator: an interactive run asks Windows to start it
; again elevated; a silent one (a roll-out tool that forgot to elevate) fails with the
; error level Windows uses for that, rather than installing somewhere else.
!macro RequireAdmin PARAMETERS
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    ${If} ${Silent}
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
    MessageBox MB_OKCANCEL|MB_ICONINFORMATION "$(NeedsAdmin)" IDCANCEL +2
    ExecShell "runas" "$EXEPATH" "${PARAMETERS}"
    Quit
  ${EndIf}
!macroend

Function .onInit
  ${GetParameters} $R0
  StrCpy $PolicyLock 0
  StrCpy $PolicyFullScreen 0
  ClearErrors
  ${GetOptions} $R0 "/LOCK" $R1
  ${IfNot} ${Errors}
    StrCpy $PolicyLock 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/FULLSCREEN" $R1
  ${IfNot} ${Errors}
    StrCpy $PolicyFullScreen 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    !insertmacro RequireAdmin "$R0"
    SetShellVarContext all
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$PROGRAMFILES64\Gomblo"
    ${EndIf}
  ${Else}
    ; A policy asked for one user alone would be written nowhere: say so, install nothing.
    ${If} $PolicyLock == 1
    ${OrIf} $PolicyFullScreen == 1
      SetErrorLevel ${ERROR_INVALID_PARAMETER}
      MessageBox MB_OK|MB_ICONSTOP "$(PolicyNeedsAllUsers)" /SD IDOK
      Quit
    ${EndIf}
    StrCpy $AllUsers 0
    SetShellVarContext current
    ${If} $INSTDIR == ""
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Gomblo"
    ${EndIf}
  ${EndIf}
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "/oname=gomblo.exe" "${PROGRAM}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=README.txt" "${README}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Gomblo.lnk" "$INSTDIR\gomblo.exe"
  ; The same game over the whole screen, for a family screen or a small hand on a laptop.
  CreateShortcut "$SMPROGRAMS\Gomblo (tutto schermo).lnk" "$INSTDIR\gomblo.exe" "--fullscreen"

  ; The entry in Windows' installed apps; SHCTX is HKLM for every user, HKCU otherwise.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Gomblo"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\gomblo.exe",0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; What the administrator asked for every user, where the game reads group policy.
  ${If} $PolicyLock == 1
    WriteRegDWORD HKLM "${POLICY_KEY}" "Lock" 1
  ${EndIf}
  ${If} $PolicyFullScreen == 1
    WriteRegDWORD HKLM "${POLICY_KEY}" "FullScreen" 1
  ${EndIf}
SectionEnd

; The uninstaller removes the copy it belongs to: the one for every user when it stands in
; the folder recorded for every user.
Function un.onInit
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 == $INSTDIR
    StrCpy $AllUsers 1
    ${GetParameters} $R0
    !insertmacro RequireAdmin "$R0"
    SetShellVarContext all
  ${Else}
    StrCpy $AllUsers 0
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Gomblo.lnk"
  Delete "$SMPROGRAMS\Gomblo (tutto schermo).lnk"
  Delete "$INSTDIR\gomblo.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; Programs is made by the first per-user install on a computer; left empty, it goes too.
  ${If} $AllUsers == 0
    RMDir "$LOCALAPPDATA\Programs"
  ${Else}
    DeleteRegValue HKLM "${POLICY_KEY}" "Lock"
    DeleteRegValue HKLM "${POLICY_KEY}" "FullScreen"
    DeleteRegKey /ifempty HKLM "${POLICY_KEY}"
  ${EndIf}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
