-- The Quillmark data back-end (QMData.mdb): every table and column that the system reads or
-- writes. Column types are Jet's; they decide the variant type of every value read. AutoNumber
-- keys are INTEGER PRIMARY KEY, Yes/No columns hold -1 and 0, texts compare without regard to
-- case as in Jet.

CREATE TABLE QMData (
  MainVersion LONG NOT NULL,
  Version LONG NOT NULL
);

CREATE TABLE ClassGroups1 (
  Nr INTEGER PRIMARY KEY,
  Name TEXT(50) COLLATE NOCASE
);

CREATE TABLE ClassGroups2 (
  Nr INTEGER PRIMARY KEY,
  Name TEXT(50) COLLATE NOCASE,
  ClassGroup1Nr LONG
);

-- The comment carries the tool type as the tag "/ES<n>".
CREATE TABLE Classes (
  Nr INTEGER PRIMARY KEY,
  Name TEXT(50) COLLATE NOCASE,
  Comment TEXT(255) COLLATE NOCASE,
  ClassGroup2Nr LONG
);

CREATE TABLE Machines (
  Nr INTEGER PRIMARY KEY,
  Name TEXT(50) COLLATE NOCASE,
  Rem TEXT(255) COLLATE NOCASE,
  TRelation YESNO NOT NULL DEFAULT 0,
  DisableTools YESNO NOT NULL DEFAULT 0,
  DisableToolLists YESNO NOT NULL DEFAULT 0
);

CREATE TABLE Masks (
  Nr INTEGER PRIMARY KEY,
  Code TEXT(20) COLLATE NOCASE,
  Name TEXT(50) COLLATE NOCASE
);

CREATE TABLE MatClasses (
  Nr INTEGER PRIMARY KEY,
  DMC TEXT(20) COLLATE NOCASE,
  Description TEXT(100) COLLATE NOCASE,
  Quality TEXT(50) COLLATE NOCASE
);

-- StNr, DIN and AFNOR are the default material columns of the cutting-data export.
CREATE TABLE Materials (
  Nr INTEGER PRIMARY KEY,
  MatClassNr LONG,
  StNr TEXT(20) COLLATE NOCASE,
  DIN TEXT(50) COLLATE NOCASE,
  AFNOR TEXT(50) COLLATE NOCASE,
  AISI TEXT(50) COLLATE NOCASE
);

CREATE TABLE Tools (
  Nr INTEGER PRIMARY KEY,
  UserID TEXT(50) COLLATE NOCASE,
  ClassNr LONG,
  MachineNr LONG,
  MaskNr SMALLINT,
  Descript TEXT(255) COLLATE NOCASE,
  Design TEXT(100) COLLATE NOCASE,
  Sort TEXT(50) COLLATE NOCASE,
  C1 TEXT(255) COLLATE NOCASE, C2 TEXT(255) COLLATE NOCASE, C3 TEXT(255) COLLATE NOCASE,
  C4 TEXT(255) COLLATE NOCASE, C5 TEXT(255) COLLATE NOCASE, C6 TEXT(255) COLLATE NOCASE,
  C7 TEXT(255) COLLATE NOCASE, C8 TEXT(255) COLLATE NOCASE, C9 TEXT(255) COLLATE NOCASE,
  C10 TEXT(255) COLLATE NOCASE, C11 TEXT(255) COLLATE NOCASE, C12 TEXT(255) COLLATE NOCASE,
  C13 TEXT(255) COLLATE NOCASE, C14 TEXT(255) COLLATE NOCASE, C15 TEXT(255) COLLATE NOCASE,
  DMC DOUBLE,
  CLength DOUBLE,
  CRadius DOUBLE,
  CArc DOUBLE,
  CMainArc DOUBLE,
  Length DOUBLE,
  Coolent SMALLINT,
  CoolentType SMALLINT,
  NonMetric YESNO NOT NULL DEFAULT 0,
  Orientation SMALLINT,
  Sense SMALLINT,
  Teeth SMALLINT,
  Z1 DOUBLE, Z1Min DOUBLE, Z1Max DOUBLE,
  X1 DOUBLE, X1Min DOUBLE, X1Max DOUBLE,
  "T-Number" LONG,
  Preferred YESNO NOT NULL DEFAULT 0,
  Drawing LONGBINARY
);

-- A part: a holder, an extension, an insert, a drill body ... Nr is the maker's part number,
-- ID the key that ToolParts refers to.
CREATE TABLE Parts (
  ID INTEGER PRIMARY KEY,
  Nr TEXT(50) COLLATE NOCASE,
  UNr TEXT(50) COLLATE NOCASE,
  Descript TEXT(255) COLLATE NOCASE,
  Design TEXT(100) COLLATE NOCASE,
  Sort TEXT(50) COLLATE NOCASE,
  IsoNorm TEXT(50) COLLATE NOCASE,
  Keyword TEXT(50) COLLATE NOCASE,
  MaskNr SMALLINT,
  NameGiving YESNO NOT NULL DEFAULT 0,
  Cutter YESNO NOT NULL DEFAULT 0,
  MeasurePoint YESNO NOT NULL DEFAULT 0,
  Standard YESNO NOT NULL DEFAULT 0,
  Clutch YESNO NOT NULL DEFAULT 0,
  NonMetric YESNO NOT NULL DEFAULT 0,
  AdjZ YESNO NOT NULL DEFAULT 0,
  ArcInfluence DOUBLE,
  CArc DOUBLE,
  CFreeArc DOUBLE,
  CMainArc DOUBLE,
  CLength DOUBLE,
  CRadius DOUBLE,
  CWidth DOUBLE,
  DMC DOUBLE,
  DMConflict DOUBLE,
  DMMax DOUBLE,
  DMMin DOUBLE,
  DMNose DOUBLE,
  DMChange DOUBLE,
  Length DOUBLE,
  UseLength DOUBLE,
  NeckDia DOUBLE,
  MatchSize1 DOUBLE,
  MatchM1 LONG,
  Teeth SMALLINT,
  Sense SMALLINT,
  SpinArc DOUBLE,
  SpinDir SMALLINT,
  XInfluence DOUBLE,
  ZInfluence DOUBLE,
  ZNose DOUBLE,
  ZConflict DOUBLE,
  ZMax DOUBLE,
  ZMin DOUBLE
);

-- The parts of a tool, numbered by Pos from the machine side (1) to the cutting edge.
CREATE TABLE ToolParts (
  ToolNr LONG NOT NULL,
  PartID LONG NOT NULL,
  Pos SMALLINT NOT NULL,
  AdjArcVal DOUBLE DEFAULT 0,
  AdjDMVal DOUBLE DEFAULT 0,
  AdjXVal DOUBLE DEFAULT 0,
  AdjZVal DOUBLE DEFAULT 0,
  SumArcInfluence DOUBLE DEFAULT 0
);
CREATE INDEX ToolPartsByTool ON ToolParts (ToolNr, Pos);

CREATE TABLE CutData (
  Nr INTEGER PRIMARY KEY,
  ToolNr LONG NOT NULL,
  MatClassNr LONG,
  MaterialNr LONG,
  Rem TEXT(255) COLLATE NOCASE,
  Metric YESNO NOT NULL DEFAULT 0,
  DM DOUBLE,
  ae DOUBLE,
  ap DOUBLE,
  Teeth SMALLINT,
  vc DOUBLE,
  fz DOUBLE
);
CREATE INDEX CutDataByTool ON CutData (ToolNr);

CREATE TABLE ToolLists (
  Nr INTEGER PRIMARY KEY,
  Ident TEXT(50) COLLATE NOCASE,
  Descript TEXT(255) COLLATE NOCASE,
  MDate DATETIME,
  MSign TEXT(50) COLLATE NOCASE,
  Who TEXT(50) COLLATE NOCASE,
  MachineNr LONG,
  MatClassNr LONG,
  MaterialNr LONG,
  NCP TEXT(100) COLLATE NOCASE,
  FileName TEXT(255) COLLATE NOCASE
);

CREATE TABLE ToolList (
  ToolListNr LONG NOT NULL,
  ToolNr LONG NOT NULL,
  Pos SMALLINT,
  T LONG,
  D LONG,
  H LONG,
  Revolver SMALLINT,
  OperatingTime DOUBLE,
  Station SMALLINT,
  Orientation TEXT(10) COLLATE NOCASE
);
CREATE INDEX ToolListByList ON ToolList (ToolListNr, T);

-- Revisions of tool lists; a list whose latest revision is not in state 1 is locked.
CREATE TABLE RCToolLists (
  Nr INTEGER PRIMARY KEY,
  ToolListsNr LONG NOT NULL,
  Revision LONG NOT NULL,
  ChangeToState SMALLINT,
  ChangeDate DATETIME
);

-- The latest state of every tool list that has revisions.
CREATE VIEW qryToolListsLastStates AS
  SELECT r.ToolListsNr AS ToolListsNr, r.Revision AS Revision, r.ChangeToState AS ChangeToState
  FROM RCToolLists AS r
  WHERE r.Revision = (SELECT MAX(l.Revision) FROM RCToolLists AS l WHERE l.ToolListsNr = r.ToolListsNr);

CREATE TABLE UserSettings (
  UserID TEXT(50) NOT NULL PRIMARY KEY COLLATE NOCASE,
  ActiveToolNr LONG,
  ActiveToolListNr LONG,
  ActiveMachineNr LONG
);

-- Transfer marks per CAM system (4 is ESPRIT) and tool.
CREATE TABLE ZURazuvo (
  CamID LONG NOT NULL,
  ToolNr LONG NOT NULL,
  Transferred YESNO NOT NULL DEFAULT 0,
  UserModel YESNO NOT NULL DEFAULT 0,
  UserModelName TEXT(255) COLLATE NOCASE
);
CREATE INDEX ZURazuvoByTool ON ZURazuvo (ToolNr, CamID);
