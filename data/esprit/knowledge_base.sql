-- The CAM host's knowledge base: the tables the add-in reads and fills (materials, conditions,
-- groups, operations, cutter materials, speeds and feeds, cutting tools and their groups).
-- Identifiers are texts that the knowledge base gives out (tblIdentifierSequence counts them);
-- names compare without regard to case, as the knowledge base's own engine does.
-- Run again over a file it made, or one it began, it adds only what is missing and changes no row.

CREATE TABLE IF NOT EXISTS tblIdentifierSequence (
  fldNext_tblIdentifierSequence LONG NOT NULL
);
INSERT INTO tblIdentifierSequence SELECT 1 WHERE NOT EXISTS (SELECT * FROM tblIdentifierSequence);

CREATE TABLE IF NOT EXISTS tblPartMaterialStandard (
  fldNameIdentifierId_tblPartMaterialStandard TEXT(40) NOT NULL PRIMARY KEY,
  fldName_tblPartMaterialStandard TEXT(255) NOT NULL COLLATE NOCASE
);

CREATE TABLE IF NOT EXISTS tblPartMaterial (
  fldpkNameIdentifierId_tblPartMaterial TEXT(40) NOT NULL PRIMARY KEY,
  fldName_tblPartMaterial TEXT(255) NOT NULL COLLATE NOCASE,
  fldfkPartMaterialStandardId_tblPartMaterial TEXT(40) NOT NULL,
  fldFlags_tblPartMaterial LONG NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS tblPartMaterialClass (
  fldpkNameIdentifierID_tblPartMaterialClass TEXT(40) NOT NULL PRIMARY KEY,
  fldName_tblPartMaterialClass TEXT(255) NOT NULL COLLATE NOCASE,
  fldStandard_tblPartMaterialClass TEXT(40)
);

CREATE TABLE IF NOT EXISTS tblPartMaterialCondition (
  fldpkNameIdentifierID_tblPartMaterialCondition TEXT(40) NOT NULL PRIMARY KEY,
  fldName_tblPartMaterialCondition TEXT(255) NOT NULL COLLATE NOCASE,
  fldStandard_tblPartMaterialCondition TEXT(40)
);

CREATE TABLE IF NOT EXISTS tblPartMaterialGroup (
  fldpkID_tblPartMaterialGroup TEXT(40) NOT NULL PRIMARY KEY,
  fldfkPartMaterialClassID_tblPartMaterialGroup TEXT(40) NOT NULL,
  fldfkPartMaterialConditionID_tblPartMaterialGroup TEXT(40) NOT NULL,
  fldStandard_tblPartMaterialGroup TEXT(40)
);

-- Which materials belong to which group: a material is linked to a group once.
CREATE TABLE IF NOT EXISTS tblPartMaterialIndex (
  fldpkPartMaterialGroupId_tblPartMaterialIndex TEXT(40) NOT NULL,
  fldStandard_tblPartMaterialIndex TEXT(40),
  fldpkPartmaterialId_tblPartMaterialIndex TEXT(40) NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS idxPartMaterialIndex
  ON tblPartMaterialIndex (fldpkPartMaterialGroupId_tblPartMaterialIndex, fldpkPartmaterialId_tblPartMaterialIndex);

CREATE TABLE IF NOT EXISTS tblOperation (
  fldpkNameIdentifierID_tblOperation TEXT(40) NOT NULL PRIMARY KEY,
  fldName_tblOperation TEXT(255) NOT NULL COLLATE NOCASE,
  fldStandard_tblOperation TEXT(40)
);

CREATE TABLE IF NOT EXISTS tblCutterMaterial (
  fldpkNameIdentifierID_tblCutterMaterial TEXT(40) NOT NULL PRIMARY KEY,
  fldName_tblCutterMaterial TEXT(255) NOT NULL COLLATE NOCASE,
  fldStandard_tblCutterMaterial TEXT(40)
);

CREATE TABLE IF NOT EXISTS tblSpeedFeedData (
  fldpkID_tblSpeedFeedData TEXT(40) NOT NULL PRIMARY KEY,
  fldfkOperationID_tblSpeedFeedData TEXT(40) NOT NULL,
  fldfkPartMaterialGroupID_tblSpeedFeedData TEXT(40) NOT NULL,
  fldfkCutterMaterialID_tblSpeedFeedData TEXT(40) NOT NULL,
  fldInchDiameter_tblSpeedFeedData DOUBLE NOT NULL DEFAULT 0,
  fldMetricDiameter_tblSpeedFeedData DOUBLE NOT NULL DEFAULT 0,
  fldInchDepth_tblSpeedFeedData DOUBLE NOT NULL DEFAULT 0,
  fldMetricDepth_tblSpeedFeedData DOUBLE NOT NULL DEFAULT 0,
  fldInchCuttingSpeed_tblSpeedFeedData DOUBLE NOT NULL DEFAULT 0,
  fldInchFeedPerFlute_tblSpeedFeedData DOUBLE NOT NULL DEFAULT 0,
  fldFactor_tblSpeedFeedData DOUBLE NOT NULL DEFAULT 0,
  fldComment_tblSpeedFeedData TEXT(255),
  fldStandard_tblSpeedFeedData TEXT(40),
  fldMetricFeedPerFlute_tblSpeedFeedData DOUBLE NOT NULL DEFAULT 0,
  fldMetricCuttingSpeed_tblSpeedFeedData DOUBLE NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS tblCuttingToolGroup (
  fldpkNameIdentifierID_tblCuttingToolGroup TEXT(40) NOT NULL PRIMARY KEY,
  fldName_tblCuttingToolGroup TEXT(255) NOT NULL COLLATE NOCASE,
  fldCategory_tblCuttingToolGroup TEXT(255)
);

CREATE TABLE IF NOT EXISTS tblCuttingTool (
  fldpkNameIdentifierID_tblCuttingTool TEXT(40) NOT NULL PRIMARY KEY,
  fldToolID_tblCuttingTool TEXT(255) NOT NULL UNIQUE,
  fldStyle_tblCuttingTool SMALLINT NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS tblCuttingToolParameter (
  fldfkCuttingToolID_tblCuttingToolParameter TEXT(40) NOT NULL,
  fldParameterID_tblCuttingToolParameter SMALLINT NOT NULL,
  fldValue_tblCuttingToolParameter TEXT(255)
);
CREATE UNIQUE INDEX IF NOT EXISTS idxCuttingToolParameter
  ON tblCuttingToolParameter (fldfkCuttingToolID_tblCuttingToolParameter, fldParameterID_tblCuttingToolParameter);

CREATE TABLE IF NOT EXISTS tblCuttingToolGroupMember (
  fldfkCuttingToolGroupID_tblCuttingToolGroupMember TEXT(40) NOT NULL,
  fldfkCuttingToolID_tblCuttingToolGroupMember TEXT(40) NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS idxCuttingToolGroupMember
  ON tblCuttingToolGroupMember (fldfkCuttingToolGroupID_tblCuttingToolGroupMember,
                                fldfkCuttingToolID_tblCuttingToolGroupMember);

-- Look-ups by name and by key, which an import makes for every record: with these indexes each
-- costs the same however many rows the knowledge base holds.
CREATE INDEX IF NOT EXISTS idxPartMaterialStandardName ON tblPartMaterialStandard (fldName_tblPartMaterialStandard);
CREATE INDEX IF NOT EXISTS idxPartMaterialName
  ON tblPartMaterial (fldName_tblPartMaterial, fldfkPartMaterialStandardId_tblPartMaterial);
CREATE INDEX IF NOT EXISTS idxPartMaterialClassName ON tblPartMaterialClass (fldName_tblPartMaterialClass);
CREATE INDEX IF NOT EXISTS idxPartMaterialConditionName ON tblPartMaterialCondition (fldName_tblPartMaterialCondition);
CREATE INDEX IF NOT EXISTS idxPartMaterialGroupKeys
  ON tblPartMaterialGroup (fldfkPartMaterialClassID_tblPartMaterialGroup,
                           fldfkPartMaterialConditionID_tblPartMaterialGroup, fldStandard_tblPartMaterialGroup);
CREATE INDEX IF NOT EXISTS idxOperationName ON tblOperation (fldName_tblOperation);
CREATE INDEX IF NOT EXISTS idxCutterMaterialName ON tblCutterMaterial (fldName_tblCutterMaterial);
CREATE INDEX IF NOT EXISTS idxSpeedFeedKeys
  ON tblSpeedFeedData (fldfkOperationID_tblSpeedFeedData, fldfkPartMaterialGroupID_tblSpeedFeedData,
                       fldfkCutterMaterialID_tblSpeedFeedData, fldStandard_tblSpeedFeedData);
CREATE INDEX IF NOT EXISTS idxCuttingToolGroupName ON tblCuttingToolGroup (fldName_tblCuttingToolGroup);
